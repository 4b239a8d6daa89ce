#pragma once

namespace engine {

// The empty argument record of events that carry nothing but their sender.
struct EventArgs {};

} // namespace engine
