#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/input/Pointer.h"

#include <vector>

namespace orvanta {

// Every frame, reports the touches inside its area (or, with none, the left mouse button) as
// one list of Pointer records. After the last pointer is gone it sends one empty list.
class PointerManipulationReporterBase : public engine::Component {
public:
    // The list is rebuilt every frame; handlers must not keep it.
    engine::Event<PointerManipulationReporterBase*, const std::vector<Pointer>&> Manipulated;

protected:
    virtual bool IsPointInner(engine::Vector3 point) const = 0;
    virtual void OnManipulated(const std::vector<Pointer>& args);

    void GetTouchList(std::vector<Pointer>& out) const;
    void GetMouseList(std::vector<Pointer>& out);

    void OnEnable() override;
    void Update() override;

private:
    void RaiseEvent();

    std::vector<Pointer> _list;
    engine::Vector3 _lastMousePosition{};
    bool _wasLMBDown = false;
    bool _pointsCountEqualZero = true;
};

} // namespace orvanta
