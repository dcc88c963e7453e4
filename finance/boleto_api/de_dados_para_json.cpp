#include "finance/boleto_api/de_dados_para_json.h"

#include <utility>

namespace korva {

TDeDadosParaJSON::TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : nomeColunaDataSet_(std::move(ANomeColunaDataSet)),
      nomeColunaAPI_(std::move(ANomeColunaAPI)),
      tipoDoCampoJSON_(ATipoDoCampoJSon) {}

}  // namespace korva
