#pragma once
// Which queries, update objects and stored procedures come into being on this thread while a
// watch is active: the statement check creates a form under a watch and walks the statements of
// what the form built. Objects freed while the watch lives leave it again. Without a watch the
// objects' constructors and destructors only look at one thread-local pointer.
#include <vector>

namespace korva::data {

class Query;
class UpdateSql;
class StoredProc;

class CreationWatch {
 public:
  // Becomes the thread's active watch; the previous one is hidden until this one goes (a watch
  // inside another sees what is created meanwhile, the outer one does not).
  CreationWatch();
  ~CreationWatch();
  CreationWatch(const CreationWatch&) = delete;
  CreationWatch& operator=(const CreationWatch&) = delete;

  // Those created since the watch began and still alive, in creation order.
  const std::vector<Query*>& Queries() const { return queries_; }
  const std::vector<UpdateSql*>& UpdateObjects() const { return updateObjects_; }
  const std::vector<StoredProc*>& StoredProcs() const { return storedProcs_; }

  // Called by the objects themselves.
  static void Created(Query* query);
  static void Created(UpdateSql* updateObject);
  static void Created(StoredProc* storedProc);
  static void Destroyed(Query* query);
  static void Destroyed(UpdateSql* updateObject);
  static void Destroyed(StoredProc* storedProc);

 private:
  CreationWatch* previous_;
  std::vector<Query*> queries_;
  std::vector<UpdateSql*> updateObjects_;
  std::vector<StoredProc*> storedProcs_;
};

}  // namespace korva::data
