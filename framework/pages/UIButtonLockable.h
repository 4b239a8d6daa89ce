#pragma once

#include "framework/pages/UIButtonLockableBase.h"

namespace orvanta {

// The toolkit flavour: with UseChildLock a click does nothing and only a hold of
// UnlockHoldMilliseconds raises Click, while the finger is still down; letting go or sliding
// off earlier cancels the hold.
class UIButtonLockable : public UIButtonLockableBase {
public:
    void Press() override;
    void Unpress() override;
    void FinishBanner() override;

    void OnClick() override;
    void OnDragOut() override;
    void OnPress(bool isDown) override;

protected:
    void Start() override;

private:
    void TuneBanner();
    void CreateBanner();
    engine::Subscription _unlockTick;
};

} // namespace orvanta
