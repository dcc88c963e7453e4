#pragma once
// A unit of work on the session that commits once, at its end, or leaves nothing: it starts the
// session's transaction when none is active, and then it alone commits it or rolls it back
// (also when it goes out of scope uncommitted, after an error). Inside a transaction a caller
// started, it neither commits nor rolls back: its work is the caller's, who ends it.
//
//   data::Transaction transacao(database);
//   ... writes ...
//   transacao.Commit();
#include <string>

#include "platform/data/database.h"

namespace korva::data {

class Transaction {
 public:
  // Starts the transaction when none is active. On either engine it holds the database's write
  // lock from its start, before any of its statements is prepared or read: it waits for another
  // session's transaction to end (as long as the session's busy wait) and then reads what that
  // one committed; a lock still held past the wait raises the database-busy error with nothing
  // begun.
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

namespace korva::data {

// A unit of work that leaves nothing when it fails, also inside a transaction a caller started:
// there it is a savepoint of that transaction, released (kept for the caller to commit) by
// Commit and undone by Rollback or when it goes out of scope unfinished. Outside any transaction
// it is a Transaction of its own.
//
//   data::Savepoint passo(database);
//   ... writes ...
//   passo.Commit();
class Savepoint {
 public:
  explicit Savepoint(Database& database);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  void Commit();
  void Rollback();

 private:
  Database& database_;
  Transaction transacao_;
  std::string nome_;
  bool aberto_ = false;
  size_t avisosMantidos_ = 0;  // the session's AfterCommit actions given before the step
};

}  // namespace korva::data
