/*
 * Keeps a per-thread stack of watches, linked through previous_, that records objects as they are
 * created. Creation is noted by the innermost watch alone, while destruction is passed along the
 * whole chain. The pointers are stored and compared but not followed, so the calls work from
 * constructors and destructors.
 */
#include "platform/data/creation_watch.h"

#include <algorithm>

namespace korva::data {

namespace {

thread_local CreationWatch* activeWatch = nullptr;

template <class T>
void Forget(std::vector<T*>& objects, T* object) {
  auto found = std::find(objects.begin(), objects.end(), object);
  if (found != objects.end()) objects.erase(found);
}

}  // namespace

// previous_ must take the old watch before the body overwrites activeWatch.
CreationWatch::CreationWatch() : previous_(activeWatch) { activeWatch = this; }

// Watches must end in the reverse order of their start, or activeWatch would point at the wrong
// one.
CreationWatch::~CreationWatch() { activeWatch = previous_; }

void CreationWatch::Created(Query* query) {
  if (activeWatch) activeWatch->queries_.push_back(query);
}

void CreationWatch::Created(UpdateSql* updateObject) {
  if (activeWatch) activeWatch->updateObjects_.push_back(updateObject);
}

void CreationWatch::Created(StoredProc* storedProc) {
  if (activeWatch) activeWatch->storedProcs_.push_back(storedProc);
}

// An object may outlive the watch it was created under and die under another: every watch on
// the thread forgets it.
void CreationWatch::Destroyed(Query* query) {
  for (CreationWatch* watch = activeWatch; watch; watch = watch->previous_) Forget(watch->queries_, query);
}

void CreationWatch::Destroyed(UpdateSql* updateObject) {
  for (CreationWatch* watch = activeWatch; watch; watch = watch->previous_) Forget(watch->updateObjects_, updateObject);
}

void CreationWatch::Destroyed(StoredProc* storedProc) {
  for (CreationWatch* watch = activeWatch; watch; watch = watch->previous_) Forget(watch->storedProcs_, storedProc);
}

}  // namespace korva::data
