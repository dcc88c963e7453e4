/*
 * Fires a component's timers on demand, without measuring time, and counts those fired.
 */
#include "platform/ui/timer.h"

#include <vector>

#include "platform/ui/dispatch.h"

namespace korva {

void TTimer::Fire() {
  if (!Enabled || Interval <= 0 || !OnTimer) return;
  DispatchUserAction([this] { OnTimer(this); });
}

int FireTimers(TComponent& owner) {
  // Collected first, so a handler that adds components does not disturb the walk.
  std::vector<TTimer*> timers;
  for (TComponent* component : owner.ComponentList()) {
    if (auto* timer = dynamic_cast<TTimer*>(component)) timers.push_back(timer);
  }
  int fired = 0;
  for (TTimer* timer : timers) {
    // Tested at each timer's turn, so one disabled by an earlier handler is neither fired nor
    // counted.
    if (timer->Enabled && timer->OnTimer && timer->Interval > 0) {
      timer->Fire();
      ++fired;
    }
  }
  return fired;
}

}  // namespace korva
