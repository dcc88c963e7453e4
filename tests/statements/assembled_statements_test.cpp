// Statements the code assembles at run time, checked in each form they take: the routines that
// build them are called with every switch they have, and the results prepared on the schema as
// the written statements are.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "edoc/boleto/boleto_sql.h"
#include "edoc/nfe_texto/nfe_texto_sql.h"
#include "finance/payables/titulo_pagar_detalhe_sql.h"
#include "finance/receivables/titulo_receber_boleto_registro_sql.h"
#include "invoicing/nota_faturada/boleto_laser_sql.h"
#include "invoicing/nota_faturada/nota_faturada_layout_fontes.h"
#include "notes/notas_fiscais/notas_fiscais_queries.h"
#include "purchasing/xml_import/de_para_v3_queries.h"
#include "sales/order_detail/distribuicao_rede_sql.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "server/packages/titulo_receber_recebido.h"
#include "statements/statement_walk.h"

namespace korva::test {
namespace {

struct Assembled {
  const char* what;
  std::function<std::vector<std::string>()> forms;
};

const std::vector<Assembled>& AssembledStatements() {
  using nota_faturada::FormaItemNota;
  static const std::vector<Assembled> statements = {
      {"order detail: payment conditions of the customer's situation (all, the main one)",
       [] {
         return std::vector<std::string>{TF_DigitacaoPedidoDetalhe::SqlCondicoesDaSituacao(false),
                                         TF_DigitacaoPedidoDetalhe::SqlCondicoesDaSituacao(true)};
       }},
      {"order detail: price tables of the customer or the agent",
       [] { return std::vector<std::string>{"SELECT T.NUMERO_TABELA" + TF_DigitacaoPedidoDetalhe::SqlTabelaClienteOuAgente()}; }},
      {"order detail: store-network distribution",
       [] {
         return std::vector<std::string>{sales::SqlColunasDistribuicaoRede(), sales::SqlItemDistribuicaoRede(),
                                         sales::SqlInsereLinhasDistribuicaoRede(),
                                         sales::SqlGravaQuantidadesDistribuicaoRede()};
       }},
      {"XML import: the supplier's entity by supplier code and by CNPJ",
       [] {
         return std::vector<std::string>{std::string(purchasing::kSqlEntidade) + "\n" + purchasing::kSqlEntidadePorFornecedor,
                                         std::string(purchasing::kSqlEntidade) + "\n" + purchasing::kSqlEntidadePorCnpj};
       }},
      {"boleto generation: the laser and avulso title selections",
       [] { return std::vector<std::string>{edoc::SqlBoletoLaser(), edoc::SqlBoletoAvulsoLaser()}; }},
      {"invoiced notes: the laser boleto selections of notes and manual notes",
       [] { return std::vector<std::string>{SqlBoletoLaserNotas(), SqlBoletoLaserNotasAvulsas()}; }},
      {"receivable boleto registration: the service's parameters",
       [] { return std::vector<std::string>{finance::SqlParametrosPlugBoleto()}; }},
      {"payable detail: the advance totals", [] { return std::vector<std::string>{finance::SqlTotal()}; }},
      {"receivables: the first received one of a set or of notes, and the delete that keeps a received one",
       [] {
         return std::vector<std::string>{
             server::SqlPrimeiroRecebidoEntre(":CHAVE"), server::SqlPrimeiroTituloRecebido(":NOTA"),
             server::SqlExcluiTituloNaoRecebido(":CHAVE"),
             server::SqlExcluiTituloNaoRecebido(
                 ":CHAVE", "DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = :CHAVE",
                 true)};
       }},
      {"NF-e run: the notes and items of load lists and of inbound notes",
       [] {
         return std::vector<std::string>{edoc::SqlNFFaturamento(), edoc::SqlNFItemFaturamento(),
                                         edoc::SqlNFEntradaSuprimento(), edoc::SqlNFItemEntradaSuprimento()};
       }},
      {"issued notes: the list and its update",
       [] { return std::vector<std::string>{notes::SqlNotasFiscais(), notes::SqlModificaNotaFiscal()}; }},
      {"invoiced notes: the meat-plant item source in its three forms",
       [] {
         std::vector<std::string> forms;
         for (const FormaItemNota forma : {FormaItemNota::Frig, FormaItemNota::Jorvesta, FormaItemNota::Geral})
           forms.push_back(nota_faturada::SqlItemNotaFrig(forma));
         return forms;
       }},
  };
  return statements;
}

TEST(Statements, EveryAssembledStatementPreparesInEachForm) {
  for (const Assembled& assembled : AssembledStatements()) {
    const std::vector<std::string> forms = assembled.forms();
    for (size_t i = 0; i < forms.size(); ++i)
      EXPECT_EQ(CheckStatementText(forms[i]), "") << assembled.what << ", form " << i + 1 << ":\n" << forms[i];
  }
}

}  // namespace
}  // namespace korva::test
