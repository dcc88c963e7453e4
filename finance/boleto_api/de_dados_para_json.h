#pragma once
// Field maps of the boleto registration requests: each entry says which column of the caller's
// data set feeds a field of the service's JSON and how the value is written.
#include <string>
#include <vector>

namespace korva {

// How a column value is written into the JSON.
enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };
using enum TJSONTipoCampo;

// One entry of a field map. An empty data-set column means the field always gets its default.
class TDeDadosParaJSON {
 public:
  TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon);

  const std::string& NomeColunaDataSet() const { return nomeColunaDataSet_; }
  const std::string& NomeColunaAPI() const { return nomeColunaAPI_; }
  TJSONTipoCampo TipoDoCampoJSON() const { return tipoDoCampoJSON_; }

  void SetNomeColunaDataSet(std::string value) { nomeColunaDataSet_ = std::move(value); }
  void SetNomeColunaAPI(std::string value) { nomeColunaAPI_ = std::move(value); }
  void SetTipoDoCampoJSON(TJSONTipoCampo value) { tipoDoCampoJSON_ = value; }

 private:
  std::string nomeColunaDataSet_;
  std::string nomeColunaAPI_;
  TJSONTipoCampo tipoDoCampoJSON_;
};

// A field map: its entries in the order the fields are written.
using TMapaCamposJSON = std::vector<TDeDadosParaJSON>;

}  // namespace korva
