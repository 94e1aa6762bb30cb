// A few threads for work that would hold up a frame, such as decoding a picture that came over the network.
//
// `run` hands a job to them. What the job returns is called on the game thread, by `poll` in a later frame, in the
// order the jobs finished. Jobs must not touch the scene or any other state of the game thread.
#pragma once

#include <functional>

namespace engine::workers {

using Job = std::function<std::function<void()>()>;

void run(Job job);

// For the main loop: calls back the jobs that have finished.
void poll();
// Drops every job that has not started and the answers of all, those still running included, without waiting for
// any: a job that is running goes on to its end unseen, and a program may end while it runs.
void cancelAll();

}  // namespace engine::workers
