/*
 * Wires the services to one backend and steps them in a fixed order each frame.
 */
#include "engine.h"

#include "backend/backend.h"

namespace engine {

// Members initialise in declaration order, so log must stay declared above stage and audio, which
// take it here.
Engine::Engine(Backend& b, Paths p)
    : backend(b),
      paths(std::move(p)),
      stage(b.graphics(), log),
      audio(b.audioDevice(), paths, log),
      system(b.system()) {
    backend.attachLog(log);
}

Engine::~Engine() = default;

void Engine::endInput() {
    input.endPiece();
    scenes.update();
}

void Engine::advanceFrame(double ms) {
    clock.advance(ms);
    timers.update();
    tweens.update();
    frameEvents.dispatch(ms);
    scenes.update();
    ++m_frames;
    log.flush();  // one write per frame, however many lines it logged
}

}  // namespace engine
