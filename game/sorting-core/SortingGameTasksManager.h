#pragma once

#include "framework/module-host/TasksManagerBase.h"

#include <any>

namespace engine {
class Log;
}

namespace game {

// The stand-alone game's manager: the level and difficulty come from the level map's
// argument ("level difficulty"), and a finished level goes back to the map.
class SortingGameTasksManager : public orvanta::TasksManagerBase {
public:
    void OnGameFinish() override;
    virtual int GetLevel(const std::any& arg);
    virtual int GetDifficultyLevel(const std::any& arg);

protected:
    engine::Log* GetLog() const; // the served page's scene log, when there is a page
};

} // namespace game
