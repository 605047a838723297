#pragma once
// The one place that includes the coroutine header. libc++ 13 (the browser build) only ships
// <experimental/coroutine>; everything else uses <coroutine>. Engine code names `fw::coro`.

// <version> defines the library macros tested below without pulling in anything else.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>
namespace fw::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace fw::coro
#else
#include <coroutine>
namespace fw::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace fw::coro
#endif
