#pragma once
// Timers. Nothing ticks by itself: the driver, korva-host or a test fires a timer (Fire) or every
// enabled timer of a form (FireTimers), as the clock would.
#include "platform/ui/control.h"

namespace korva {

class TTimer : public TComponent {
  KORVA_COMPONENT(TTimer, TComponent)

 public:
  explicit TTimer(TComponent* owner) : TComponent(owner) {}
  bool Enabled = true;
  int Interval = 1000;  // milliseconds
  TNotifyEvent OnTimer;
  // One tick: OnTimer runs as a user action when the timer is enabled.
  void Fire();
};

// Fires every enabled timer owned by `owner`, in creation order. Returns how many fired.
int FireTimers(TComponent& owner);

}  // namespace korva
