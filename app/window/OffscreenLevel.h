#pragma once
// The start of every windowless drawn run (a shot, headless play): the GL context first, so a
// machine that cannot draw says so before the level runs, then the level on a screen of the
// view's size.

#include <iosfwd>
#include <memory>
#include <optional>

#include "app/core/CommandLine.h"
#include "app/window/OffscreenView.h"
#include "platform/engine.h"

namespace app {

/// An offscreen view and the level drawn into it; the engine goes first, while the GL context
/// it draws with is still there.
struct OffscreenLevel {
  std::unique_ptr<OffscreenView> view;
  std::unique_ptr<fw::Engine> engine;
};

/// The view and the level of `line`, or nothing after saying why on `err` (`command` names the
/// command in the message).
std::optional<OffscreenLevel> OpenOffscreenLevel(const CommandLine& line, const char* command,
                                                 std::ostream& err);

}  // namespace app
