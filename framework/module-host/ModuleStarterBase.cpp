/*
 * Gives modules a start that does nothing and a preparation step that turns the splash screen off
 * and clears both templates.
 */
#include "framework/module-host/ModuleStarterBase.h"

#include "framework/application/EntryPointBase.h"

namespace orvanta {

void ModuleStarterBase::StartModule(const std::string&, const std::string&, const std::string&) {}

void ModuleStarterBase::PrepareApp(EntryPointBase& entryPointBase) {
    entryPointBase.ShowSplashScreen = false;
    entryPointBase.LoadingSplashScreenTemplate.reset();
    entryPointBase.SplashScreenTemplate.reset();
}

} // namespace orvanta
