/*
 * Fills an in-memory data set from the provider's data set: the column definitions are copied
 * first, then the fields are bound and the rows loaded, and the index is resolved once the rows
 * are there.
 */
#include "platform/data/client_dataset.h"

namespace korva::data {

void ClientDataSet::InternalOpen() {
  if (Provider == nullptr || Provider->DataSet == nullptr) DatabaseError("Missing data provider or data packet");
  DataSet& source = *Provider->DataSet;
  // Remembered so that only a source opened here is closed again, also on failure.
  const bool opened = !source.Active();
  if (opened) source.Open();
  try {
    std::vector<ColumnField> columns;
    columns.reserve(static_cast<size_t>(source.FieldCount()));
    for (int i = 0; i < source.FieldCount(); ++i) {
      const Field& field = source.Fields(i);
      columns.push_back({field.FieldName(), field.DataType(), field.Size(), field.Precision(), field.Scale(), ""});
    }
    BindFields(columns);
    // The copy's fields in their order, each with the source field it takes its values from.
    std::vector<Field*> from(static_cast<size_t>(FieldCount()), nullptr);
    // Matched by name; a field of the copy that the source lacks is null in each row.
    for (int i = 0; i < FieldCount(); ++i) from[static_cast<size_t>(i)] = source.FindField(Fields(i).FieldName());
    for (source.First(); !source.Eof(); source.Next())
      LoadRow([&from](size_t i) { return from[i] != nullptr ? from[i]->Value() : Variant::Null(); });
  } catch (...) {
    if (opened) source.Close();
    throw;
  }
  if (opened) source.Close();
  ResolveIndex();
}

}  // namespace korva::data
