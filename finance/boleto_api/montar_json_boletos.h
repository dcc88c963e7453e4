#pragma once
// Request texts of the boleto registration service, built from data sets through field maps:
// the registration array (one object per title, with up to eight message lines cut from the
// bank's boleto remark) and the print-batch object.
#include <string>
#include <vector>

#include "finance/boleto_api/de_dados_para_json.h"
#include "platform/data/dataset.h"

namespace korva {

// A JSON array with one object per row of `titulos`, walked from its first row to its end (the
// cursor stays at the end); "" when there is no data set. Besides the mapped columns the rows must
// carry SEQUENCIAL_TITULO_RECEBER, DESCONTO_ABATIMENTO, VALOR_MULTA and DIAS_PROTESTO, and
// `observacao` must yield OBSERVACAO_BOLETO for the current title when reopened; a missing one
// raises the data set's field-not-found error.
std::string MontarJSONBoletos(data::DataSet* titulos, const TMapaCamposJSON& mapa, data::DataSet& observacao);

// One JSON object: the map's fields from the data set's current row, then "Boletos", the
// integration ids in the given order.
std::string MontarJSONImpressao(data::DataSet& dataSet, const TMapaCamposJSON& mapa,
                                const std::vector<std::string>& idsIntegracao);

// The remark with its placeholders filled for the current title of `titulos` ("<numero nota>",
// "<numero pedido>", "<codigo cliente>", "<codigo agente>", "<valor abatimento>",
// "<valor_multa>", "<dias protesto>"). A lookup the database refuses leaves its placeholder.
std::string PreencherObservacaoBoleto(const std::string& observacao, data::DataSet& titulos);

// Up to eight message lines cut from the text: line breaks removed, then each sentence (up to and
// including its "."; a point between two digits is part of a number) trimmed, cut to 70 characters and stripped of accents. A tail without "."
// gives no line.
std::vector<std::string> MensagensBoleto(const std::string& texto);

}  // namespace korva
