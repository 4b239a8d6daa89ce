#pragma once

#include <thread>
#include <vector>

namespace engine {

// Loads the OpenGL driver's libraries on a thread of its own while SDL starts its video, so
// the window that asks for OpenGL finds them loaded. Mesa's driver and the LLVM it links take
// 35-40 ms to load and relocate, on the way to the first frame otherwise.
// Only the loading is done here, nothing of X or GL: SDL connects to the display on the main
// thread meanwhile, and makes the window after Wait(). The libraries are let go by Release()
// once the renderer is made; the driver keeps its own hold on what it uses, and what it did
// not use (another vendor's GL) unloads again.
class GlDriverWarmUp {
public:
    GlDriverWarmUp() = default;
    GlDriverWarmUp(const GlDriverWarmUp&) = delete;
    GlDriverWarmUp& operator=(const GlDriverWarmUp&) = delete;
    ~GlDriverWarmUp();

    void Start();
    // Before the OpenGL window is made, which loads the driver.
    void Wait();
    void Release();

private:
    std::thread _thread;
    std::vector<void*> _handles; // written by the thread until Wait() has joined it
};

} // namespace engine
