#pragma once
// The caravan's unicorns in one build of the journey: the live list of their
// records (id, hp, alive). A hand-over, a hunt and the editor's save put this
// very list into the store's `unicorns`, not a copy, and a return takes the
// stored one back, so a change to a record reaches both until the next build.
// How many unicorns there are is `NumberOfUnicorns` in the store, which may be
// more than the records (maxUnicornRecords).
#include "core/store.h"

namespace quill {

class UnicornTeam {
public:
    const engine::ListPtr& list() const { return m_list; }
    // A new build's records for the stored `NumberOfUnicorns`.
    void buildFor(const engine::Store& store);
    // The list a visit or a save left in the store's `unicorns`, if there is one.
    void takeStored(const engine::Store& store);
    void putInStore(engine::Store& store) const;
    // One handled frame of stamina at `pace` over dtSeconds; `count` is the
    // unicorn count, lowered by each death. Returns the deaths.
    int tire(double pace, double& count, double dtSeconds);
    // A night's camp or a taming spell: every living unicorn back to full.
    void restoreAll();

private:
    engine::ListPtr m_list = engine::makeList();
};

}  // namespace quill
