#include "platform/data/client_dataset.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"

namespace korva::data {
namespace {

class ClientDataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    origem.Name = "origem";
    origem.AddField("ID", ftInteger);
    origem.AddField("NOME", ftString, 30);
    origem.CreateDataSet();
    for (int i : {3, 1, 2}) origem.AppendRecord({i, "nome " + std::to_string(i)});
    provedor.DataSet = &origem;
    copia.Name = "copia";
    copia.Provider = &provedor;
  }
  static std::vector<int> Ids(DataSet& dataSet) {
    std::vector<int> ids;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) ids.push_back(dataSet.FieldByName("ID").AsInteger());
    return ids;
  }
  MemoryDataSet origem;
  DataSetProvider provedor;
  ClientDataSet copia;
};

TEST_F(ClientDataSetTest, CopiaCamposELinhasEDepoisFicaPorSi) {
  copia.Open();
  EXPECT_EQ(copia.FieldNames(), (std::vector<std::string>{"ID", "NOME"}));
  EXPECT_EQ(copia.FieldByName("NOME").DataType(), ftString);
  EXPECT_EQ(Ids(copia), (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(origem.Active()) << "a source that was open stays open";

  copia.First();
  copia.Edit();
  copia.FieldByName("NOME").SetAsString("mudado");
  copia.Post();
  origem.First();
  EXPECT_EQ(origem.FieldByName("NOME").AsString(), "nome 3") << "the copy's changes stay in the copy";

  // Reopening reads the source again, as it is now; the index orders the copy.
  origem.AppendRecord({0, "nome 0"});
  copia.Close();
  copia.SetIndexFieldNames("ID");
  copia.Open();
  EXPECT_EQ(Ids(copia), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ClientDataSetTest, SemProvedorNaoAbre) {
  copia.Provider = nullptr;
  EXPECT_THROW(copia.Open(), EDatabaseError);
  EXPECT_FALSE(copia.Active());
}

}  // namespace
}  // namespace korva::data
