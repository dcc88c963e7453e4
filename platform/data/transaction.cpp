#include "platform/data/transaction.h"

namespace korva::data {

Transaction::Transaction(Database& database) : database_(database) {
  if (database_.InTransaction()) return;
  database_.StartTransaction();
  owned_ = true;
}

Transaction::~Transaction() {
  if (!owned_ || !database_.Connected() || !database_.InTransaction()) return;
  try {
    database_.Rollback();
  } catch (const std::exception&) {
    // A destructor may not raise; the connection undoes an unfinished transaction when it closes.
  }
}

void Transaction::Commit() {
  if (owned_ && database_.InTransaction()) database_.Commit();
  owned_ = false;
}

void Transaction::Rollback() {
  if (owned_ && database_.InTransaction()) database_.Rollback();
  owned_ = false;
}

}  // namespace korva::data
