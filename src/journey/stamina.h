#pragma once
// The unicorns' stamina, one handled frame at a time. Stamina is charged in real
// seconds (never scaled by the speed factor); the team tires together, each
// living unicorn losing pace x 10 / N per second, N being the unicorn count at
// that moment.
#include "core/value.h"

namespace quill {

inline constexpr double drainFactor = 10;
inline constexpr double restGain = 0.1;  // per handled frame
inline constexpr double fullStamina = 100;
// The most a unicorn's stamina reaches: resting adds restGain a frame while it
// is at most fullStamina, so it stops "a little over 100", at 100.1. A save
// holds no more (save_checks).
inline constexpr double largestStamina = fullStamina + restGain;

double drainRate(double pace, double unicornCount);

// Charges or rests every living record of `unicorns` for dt seconds. Each death
// lowers `count` by one before the next record is charged. Returns the deaths.
int stepUnicornStamina(engine::List& unicorns, double pace, double& count, double dtSeconds);

// The most records a build makes. Only the records stop here: every rule that
// counts unicorns (the drain, the report, the shops) reads `NumberOfUnicorns`,
// which may be far larger (a save's gold buys up to 2^53 / 100). Each handled
// frame charges every record and a save writes them all out, so the list must
// stay small; this is far above any team reached by play (a treasure buys about
// a thousand).
inline constexpr int maxUnicornRecords = 10000;

// How many records a build makes for `NumberOfUnicorns` = `count`: 1 when it is
// unset, none at 0 or less, at most maxUnicornRecords.
int unicornRecordsFor(const engine::Value& count);

// The unicorn list of a new build: `count` records (id 1..count, hp 100, alive).
engine::ListPtr buildUnicornList(int count);

// Every living unicorn back to 100.
void restoreAllUnicorns(engine::List& unicorns);

}  // namespace quill
