#include "integrations/registros_integracoes.h"

#include "integrations/freight_payment/ws_pamcard.h"
#include "integrations/monitoramento/ws_integracao_ravex.h"
#include "integrations/postal_code/ws_cep.h"
#include "integrations/safetrace/safe_trace_registros.h"
#include "integrations/webhooks/reclassificacao.h"
#include "integrations/xml_store/ws_mde.h"
#include "platform/data/database.h"
#include "purchasing/inbound/servicos_nota_entrada.h"

namespace korva::integrations {

void RegistraContratosSoap() {
  RegistraIZOR();
  RegistraIZORCep();
  RegistraWSTransacional();
  ravex::RegistraSiviraFullWebService();
  safetrace::RegistraLeitorCarnesWS();
}

void LigaServicosNotaEntrada() {
  purchasing::TServicosNotaEntrada& servicos = purchasing::ServicosNotaEntrada();
  servicos.postaReclassificacao = [](const std::string& sequencial, const std::string& operacao) {
    TReclassificacao reclassificacao(data::DatabaseByName("Data_Base"));
    return reclassificacao.Post_Reclassificacao(sequencial, operacao, "NF", "N");
  };
  servicos.consultaNotasDestinadas = [](const std::string& grupo, const std::string& cnpj,
                                        const std::string& dataInicial, const std::string& dataFinal, int limite,
                                        const std::string& condicao) {
    std::vector<purchasing::TNotaDestinada> notas;
    for (const NFeStruct& nota :
         GetIZOR()->ConsultaNotasDestinadas(grupo, cnpj, dataInicial, dataFinal, limite, condicao))
      notas.push_back({nota.chave, nota.situacao});
    return notas;
  };
}

}  // namespace korva::integrations
