#pragma once

#include <functional>

namespace platform {

// Runs the work on a thread of its own and returns when it is done. Meanwhile the
// window's thread goes on painting and answering the desktop, so that a long search
// never leaves the window frozen; the user's clicks and keys wait, unprocessed, and are
// handled afterwards, in the order they came, as if the window had been busy.
void RunInBackground(const std::function<void()>& work);

// Runs the call on the window's thread: at once when called there, otherwise queued
// behind the calls made before it. Work done in the background reaches the window this
// way; every queued call has run when RunInBackground returns.
void RunOnWindowThread(std::function<void()> call);

}  // namespace platform
