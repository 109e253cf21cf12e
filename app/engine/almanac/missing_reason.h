#pragma once

namespace veltrano {

// Why a rising, setting or transit has no instant on a day: the body stays
// above, or below, the horizon all that day; or it does pass on the days
// around, but not within this one (the Moon, about once a month).
enum class MissingReason { AlwaysAbove, AlwaysBelow, NoneThisDay };

}  // namespace veltrano
