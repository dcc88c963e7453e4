// The error log of the Multi CT-e documents the browser lists: the text goes to the document's
// own error column, which the list shows as "Erro".
#include "frame/korva_queries.h"
#include "platform/base/text.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(int FProtocoloIntegracao, const std::string& FMessage) {
  const data::Field* tipo = Q_MultiCTE.Active() ? Q_MultiCTE.FindField("TIPO") : nullptr;
  const std::string tabela = tipo != nullptr && UpperCase(tipo->AsString()) == "MULTICTE COMPLEMENTAR"
                                 ? "korva_VEN.MULTICTE_COMPLEMENTAR"
                                 : "korva_VEN.ITEM_MULTICTE";
  ExecutaSQL("UPDATE " + tabela + " SET CTE_LOG_ERROS = :MENSAGEM WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO",
             {{"MENSAGEM", Variant(FMessage)}, {"PROTOCOLO", Variant(FProtocoloIntegracao)}});
}

}  // namespace korva::purchasing
