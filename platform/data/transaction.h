#pragma once
// A unit of work on the session that commits once, at its end, or leaves nothing: it starts the
// session's transaction when none is active, and then it alone commits it or rolls it back
// (also when it goes out of scope uncommitted, after an error). Inside a transaction a caller
// started, it neither commits nor rolls back: its work is the caller's, who ends it.
//
//   data::Transaction transacao(database);
//   ... writes ...
//   transacao.Commit();
#include "platform/data/database.h"

namespace korva::data {

class Transaction {
 public:
  // Starts the transaction when none is active (waiting for another session's write lock; a lock
  // that stays taken raises the database-busy error with nothing begun).
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Commits the transaction this unit started; nothing inside a caller's.
  void Commit();
  // Undoes the transaction this unit started; nothing inside a caller's.
  void Rollback();
  // True when this unit started the transaction.
  bool Owned() const { return owned_; }

 private:
  Database& database_;
  bool owned_ = false;
};

}  // namespace korva::data
