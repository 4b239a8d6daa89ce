/*
 * Tells NotifyManager whether a shown popup counts toward its limit.
 */
#pragma once

namespace orvanta {

enum class NotifyStatus { Optional = 0, Required = 1 };

} // namespace orvanta
