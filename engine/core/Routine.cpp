/*
 * Passes a suspending coroutine to its scene along with the kind of wait; a coroutine whose
 * promise has no state is not scheduled and simply stays suspended.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scene.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle h) const {
    if (auto& st = h.promise().state) st->scene->Suspend(h, detail::RoutineWait::Seconds, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    if (auto& st = h.promise().state) st->scene->Suspend(h, detail::RoutineWait::NextFrame, 0);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    if (auto& st = h.promise().state) st->scene->Suspend(h, detail::RoutineWait::EndOfFrame, 0);
}

} // namespace engine
