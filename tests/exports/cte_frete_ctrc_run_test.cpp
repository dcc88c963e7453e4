// A road freight bill issued as CT-e, on the demo's slaughterhouse branch (company 8, which issues
// its bills as CT-e in homologation) through the shipped libfaturel.so with korva-host run: the
// clerk builds load list 80's note by hand, generates its freight bill from the invoiced notes and,
// on the freight-bill list, releases it for issue; the database issues the bill's CT-e, which the
// list's "e&Doc" hands to the document manager's CT-e tab; it is sent, authorised, and the bill
// shows it authorised, so that it can no longer be released for change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "services/edoc/document_service.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// The clerk's way from the invoicing screen to the load list's new freight bill on its list.
constexpr const char* kAteAListaDeFretes =
    "form TF_Faturamento\n"
    "grid cxGrid1DBTableView1 mark 1\n"
    "click b_distribuir\n"
    "form TF_Gera_Nota_Saida\n"
    "click b_gerar_nota\n"
    // Mercado Bom Preço has the agricultural branch's notes of today.
    "message Yes Já existe Nota para o cliente nesta data! Deseja continuar?\n"
    "form TF_Gera_Nota_Saida_Produto\n"
    "type DBEdit1 = 1001\n"
    "click B_Grava\n"
    "form TF_Gera_Nota_Saida\n"
    "click b_detalhes\n"
    "form TF_Nota_Faturada\n"
    "click b_Selecionar\n"
    "click b_Exportacao_Frete\n"
    "form TF_GerarFrete\n"
    "type NumEdit2 = 81\n"
    "type NumEdit3 = 1\n"
    "type Edit1 = 3\n"
    "click SpeedButton1\n"
    "form TF_Fretes_CTRC\n";

constexpr const char* kDeVolta =
    "form TF_Fretes_CTRC\n"
    "close\n"
    "form TF_Nota_Faturada\n"
    "close\n"
    "form TF_Gera_Nota_Saida\n"
    "close\n"
    "message Yes Deseja Sair?\n"
    "form TF_Faturamento\n"
    "close\n";

class CTeFreteCtrcRunTest : public testing::Test {
 protected:
  CTeFreteCtrcRunTest() : db_(true) {
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()));
  }

  services::DocumentService service_;
  test::HostDatabase db_;
};

TEST_F(CTeFreteCtrcRunTest, AReleasedFreightBillIsSentAsItsCTeAndShowsItAuthorised) {
  auto run = db_.Run(test::FaturelLibrary(), "executa_faturamento",
                     std::string(kAteAListaDeFretes) +
                         "expect DBGrid1 = 1\n"
                         "expect b_eDoc = e&Doc\n"
                         "grid DBGrid1 mark 1\n"
                         "click b_liberar_emissao\n"
                         "form TF_Fretes_CTRC_Titulo\n"
                         "click B_OK\n"
                         "form TF_Fretes_CTRC\n"
                         "grid DBGrid1 mark 1\n"
                         "expect b_liberar_emissao = Libera&r p/ Alteração\n"
                         "click b_eDoc\n"
                         "form TF_eDoc\n"
                         "expect cxGridDBTCTeAvulso = 1\n"
                         "click btnEnvia\n"
                         "expect RichProgresso ~ Autorizado o uso do CT-e\n"
                         "close\n"
                         "form TF_Fretes_CTRC\n"
                         "grid DBGrid1 mark 1\n"
                         "click b_liberar_emissao\n"
                         "message Yes Deseja Liberar o Frete para alteração ???\n"
                         "message OK Não é possível Alterar o CTRC, pois o CTRC já está autorizado!\n" +
                         kDeVolta,
                     {"--empresa", "8"});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The bill's CT-e: the bill's number and series, from the branch to Mercado Bom Preço, from
  // Birigui to Araçatuba, the bill's total; authorised with its key, and the bill with it.
  EXPECT_EQ(db_.Sql("SELECT c.numero_documento, c.serie, c.situacao, c.emitente_cnpj, c.destinatario_id_entidade, "
                    "c.municipio_inicio, c.municipio_fim, c.valor_prest_servico_total, LENGTH(c.chave_acesso) chave, "
                    "f.liberado, f.situacao_cte FROM korva_fis.cte c, korva_pec.frete_ctrc f "
                    "WHERE f.id_frete_ctrc = c.id_frete_ctrc"),
            "NUMERO_DOCUMENTO\tSERIE\tSITUACAO\tEMITENTE_CNPJ\tDESTINATARIO_ID_ENTIDADE\tMUNICIPIO_INICIO\tMUNICIPIO_FIM\t"
            "VALOR_PREST_SERVICO_TOTAL\tCHAVE\tLIBERADO\tSITUACAO_CTE\n"
            "1\t1\tA\t11222333000858\t11\tBirigui\tAraçatuba\t18\t44\t1\tA\n");

  // It went to the service declaring the paper note it carries, with the bill's truck.
  std::vector<services::Lote> ctes;
  for (const services::Lote& lote : service_.Lotes())
    if (lote.kind == "cte") ctes.push_back(lote);
  ASSERT_EQ(ctes.size(), 1u);
  ASSERT_EQ(ctes[0].documentos.size(), 1u);
  const services::LoteDocumento& cte = ctes[0].documentos[0];
  const std::string nota = db_.Sql("SELECT nota_saida FROM korva_mat.nota_saida WHERE codigo_empresa = 8");
  EXPECT_EQ(cte.Campo("NDOC_133"), nota.substr(nota.find('\n') + 1, nota.size() - nota.find('\n') - 2));
  EXPECT_EQ(cte.Campo("MOD_605"), "01");
  // Layout 4.00, as 3.00, names the vehicle in the observations of the contributor.
  EXPECT_NE(std::find(cte.linhas.begin(), cte.linhas.end(), "XTEXTO_90=ABC1D23/SP"), cte.linhas.end());
  EXPECT_EQ(service_.Resposta(cte.chave).situacao, "AUTORIZADA");
}

}  // namespace
}  // namespace korva
