/*
 * Slides PopUpWidget and fades the veil with the progress; without PopUpWidget, a close runs its
 * action at once.
 */
#include "framework/popup/SimpleImagePopUp.h"

#include "engine/ui/UIWidget.h"

namespace orvanta {

engine::Transform* SimpleImagePopUp::GetObjectForOpenCloseAnimation() {
    return PopUpWidget ? &PopUpWidget->GetTransform() : nullptr;
}

void SimpleImagePopUp::OnTick(float value) {
    if (Background) Background->SetAlpha(MaxAlphaForGrayBackground * value);
}

} // namespace orvanta
