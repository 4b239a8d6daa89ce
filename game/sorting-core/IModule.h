#pragma once

#include <memory>

namespace game {

class SortingGameTasksManager;

// A page that can run as a module: it takes the tasks manager it is given.
class IModule {
public:
    virtual ~IModule() = default;
    virtual void SetTasksManager(std::shared_ptr<SortingGameTasksManager> tasksManager) = 0;
};

} // namespace game
