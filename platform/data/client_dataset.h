#pragma once
// An in-memory copy of another data set's rows read through a provider, after the original's
// client data set with its data-set provider: opening the copy opens the provider's data set
// (when it is closed), takes its fields and rows, and closes it again; from then on the copy
// stands alone, and sorting, filtering and reading work on the memory only. Reopening the copy
// reads the provider's data set again (with the statement it holds then).
#include <string>

#include "platform/data/memory_dataset.h"

namespace korva::data {

// What a client data set reads from.
struct DataSetProvider {
  std::string Name;
  data::DataSet* DataSet = nullptr;
};

class ClientDataSet : public MemoryDataSet {
 public:
  ClientDataSet() = default;

  // The provider the rows come through; "Missing data provider or data packet" on open without.
  DataSetProvider* Provider = nullptr;

 protected:
  void InternalOpen() override;
};

}  // namespace korva::data
