// A manual service note played through the shipped libfaturel.so with korva-host run, against the
// document service's stand-in, on the demo database as shipped: the clerk types a note of the
// service category with its municipal activity and one service, closes it (its receivable
// generated), and hands it from the manual-invoice list's "eDoc" to the manager's NFS-e page, where
// its RPS (the demo company is in Birigui: the city's own layout) is sent, received by the
// service, resolved at the city hall and authorised.
#include <gtest/gtest.h>

#include <string>

#include "services/edoc/document_service.h"
#include "services/edoc/lote_tx2.h"
#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class EdocNFSeRunTest : public testing::Test {
 protected:
  EdocNFSeRunTest() : db_(true) {
    db_.Sql("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(service_.Port()) +
            " WHERE codigo_empresa = 1");
  }

  // The clerk types and closes a service note of 4 hours at 250,00 for Mercado Bom Preço (11).
  static std::string NotaDeServico() {
    return "form TF_Nota_Avulsa\n"
           "click B_Novo\n"
           "form TF_Nota_Avulsa_Detalhe\n"
           "type DBEdit1 = 11\n"
           "type DBEdit17 = 3\n"
           "type DBCodigoAtividade = 1401\n"
           "expect DBEditDescricaoAtividade = LUBRIFICACAO, LIMPEZA E REVISAO DE MAQUINAS E EQUIPAMENTOS\n"
           "type DBEdit16 = 28\n"
           "type DBEdit20 = 1\n"
           "page PageControl1 = Itens\n"
           "click b_add_item\n"
           "form TF_Nota_Avulsa_Detalhe_Item\n"
           "expect Label15 = Serviço\n"
           "type DBEdit9 = 950\n"
           "type DBEdit2 = 4\n"
           "type DBEdit3 = 250\n"
           "type DBEditBaseISS = 2\n"
           "click B_Grava\n"
           "form TF_Nota_Avulsa_Detalhe\n"
           "expect DBGrid1 = 1\n"
           "expect DBEditValorTotal = 1.000,00\n"
           "click b_conferir_nota\n"
           "message Yes Não existe título gerado para esta nota! Deseja gerar um título neste momento?\n"
           "form TF_Nota_Avulsa\n";
  }

  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  services::DocumentService service_;
  test::HostDatabase db_;
};

TEST_F(EdocNFSeRunTest, TheServiceNoteOfAManualInvoiceIsSentThroughTheManagerAndAuthorised) {
  auto run = db_.Run(test::FaturelLibrary(), "ex_nota_avulsa",
                     NotaDeServico() +
                         "check CkbEmitidas on\n"
                         "click B_Localiza\n"
                         "expect DBGrid1 = 1\n"
                         "grid DBGrid1 row 1\n"
                         "click b_eDoc\n"
                         "form TF_eDoc\n"
                         "expect cxGridDBTVNFSe = 1\n"
                         "click btnEnvia\n"
                         // The city hall's key of the received note is not asked for here.
                         "form TF_eDocSetaChaveNFSe\n"
                         "expect edNFSe = 1\n"
                         "close\n"
                         "form TF_eDoc\n"
                         "expect RichProgresso ~ NFSe 1 adicionada ao lote.\n"
                         "expect RichProgresso ~ NFS-e: 1 : Autorizada pela prefeitura\n"
                         "close\n"
                         "form TF_Nota_Avulsa\n"
                         "close\n",
                     {"--modal"});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const std::string nota = Sql(
      "SELECT ns.especie, ns.serie, ns.nota_saida, ns.codigo_atividade_servico, n.especie, n.serie, n.numero_documento, "
      "n.situacao, NVL2(n.numero_protocolo, 'protocolo', '-'), NVL2(n.data_autorizacao, 'autorizada', '-'), "
      "ns.situacao "
      "FROM korva_mat.nota_saida ns, korva_nfe.nota_fiscal n WHERE n.id_nota_fiscal = ns.id_nota_fiscal "
      "AND ns.especie = 'NFSe'");
  // The manual invoice of the authorised note is issued ('I').
  EXPECT_NE(nota.find("NFSe\t2\t1\t1401\tNFSe\t2\t1\tA\tprotocolo\tautorizada\tI"), std::string::npos) << nota;

  // The RPS in Birigui's layout: no "padrao" line, the city's fields, its service block.
  const std::vector<services::Lote> lotes = service_.Lotes();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_EQ(lotes[0].kind, "nfse");
  const std::vector<std::string> linhas = services::Linhas(lotes[0].texto);
  ASSERT_GE(linhas.size(), 3u);
  EXPECT_EQ(linhas[0], "formato=tx2");
  EXPECT_EQ(linhas[1], "nomecidade=Birigui");
  EXPECT_EQ(linhas[2], "INCLUIRRPS");
  auto tem = [&](const std::string& linha) {
    for (const std::string& l : linhas)
      if (l == linha) return true;
    return false;
  };
  EXPECT_TRUE(tem("NUMERORT=1"));
  EXPECT_TRUE(tem("CODIGOSERIERT=2"));
  EXPECT_TRUE(tem("CODIGOCIDADE=3506508"));
  EXPECT_TRUE(tem("RAZAOTOMADOR=Mercado Bom Preço Ltda"));
  EXPECT_TRUE(tem("INCLUIRSERVICO"));
  EXPECT_TRUE(tem("DESCRICAO=MANUTENCAO DE CAMARA FRIA"));
  EXPECT_TRUE(tem("CODATIVIDADE=1401"));
  EXPECT_TRUE(tem("VALORUNITARIO=250.00"));
  EXPECT_FALSE(tem("INCLUIRFATURA")) << "one receivable writes no invoice block";
  // Resolved at the city hall by the handle the service gave it.
  EXPECT_EQ(service_.Resolvidas(), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace korva
