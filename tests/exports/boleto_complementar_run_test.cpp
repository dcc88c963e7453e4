// The boletos of a receivable played through the shipped libfaturel.so on the demo company as
// shipped: the list's batch boleto of a receivable of the demo's collection account stores the
// account's homologation key (the account is still in homologation), and the receivable's
// substitute boleto is generated, shown, undone and generated again.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class BoletoComplementarRunTest : public testing::Test {
 protected:
  BoletoComplementarRunTest() : db_(true) {
    // Frigo Sul's receivable 9000-1 on the demo's Bradesco collection account, due in 20 days.
    db_.Sql("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
            "codigo_cliente, numero_titulo, sequencial_especie_titulo, codigo_empenho, id_especie_cobranca, "
            "codigo_banco, sequencial_conta_corrente, origem, manual, data_emissao, data_vencimento_original, "
            "data_vencimento, valor, codigo_indice, usuario_criacao, data_criacao, situacao_aprovacao) VALUES (9000, 1, "
            "1, 12, '9000-1', 1, 3101, 2, 237, 10, 'D', 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, "
            "350, 1, USER, SYSDATE, 'A')");
  }

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_titulo_receber", "form TF_Titulo_Receber_Novo\n" + script);
  }
  std::string Sql(const std::string& sql) { return db_.Sql(sql); }

  test::HostDatabase db_;
};

TEST_F(BoletoComplementarRunTest, TheBatchBoletoStoresTheHomologationKeyAndTheSubstituteIsGeneratedAndUndone) {
  auto lote = Run(
      // The demo's open receivables (company 9's, the forms branch's) and Frigo Sul's.
      "expect view_TituloReceber = 3\n"
      "grid view_TituloReceber mark where colNumero = 9000-1\n"
      "click B_Boleto\n"
      "message Yes Confirma a geração do boleto do Título selecionado?\n"
      "form TF_Titulo_Receber_Novo_Detalhe_Boleto\n"
      "type mmJustificativa = Boleto da venda de março\n"
      "click B_Visualiza\n"
      "message OK ATENÇÃO! Conta Corrente em Homologação!\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(lote.exitCode, 0) << lote.output;
  EXPECT_EQ(Sql("SELECT origem || '/' || justificativa b FROM korva_fin.titulo_receber_boleto"),
            "B\nM/Boleto da venda de março\n");
  EXPECT_EQ(Sql("SELECT NVL2(chave_boleto, 'chave', '-') || '/' || homologado || '/' || usuario_chave_boleto h "
                "FROM korva_fin.homologacao_boleto WHERE id_homologacao_boleto = 1"),
            "H\nchave/0/KORVA\n");
  EXPECT_EQ(Sql("SELECT tipo || '/' || sequencial_titulo_receber h FROM korva_fin.historico_homologacao"), "H\nB/9000\n");

  // The boleto cannot be used any more: the receivable is withdrawn from the bank and replaced.
  Sql("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, data) "
      "VALUES (9000, 5, TRUNC(SYSDATE))");
  auto substituto = Run(
      "grid view_TituloReceber row where colNumero = 9000-1\n"
      "click B_Altera\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "page PageControl1 = Boleto\n"
      "expect DBGridBoleto = 1\n"
      "click btnSubstituirBoleto\n"
      "form TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar\n"
      "expect edtTitulo = 9000-2\n"
      "click B_Gravar\n"
      "message-containing OK Conversão realizada com sucesso! Gerado a Chave\n"
      "expect B_Gravar = &Desfazer\n"
      "click b_detalhe\n"
      "form TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza\n"
      "expect DBTextNUMERO_TITULO = 9000-2\n"
      "expect DBTextRAZAO_SOCIAL_CLIENTE = 12 - Frigo Sul Distribuidora Ltda\n"
      "close\n"
      "form TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar\n"
      "click B_Gravar\n"
      "message Yes Deseja realmente desfazer a Conversão do Título?\n"
      "message OK Conversão desfeita com sucesso!\n"
      "click B_Gravar\n"
      "message-containing OK Conversão realizada com sucesso! Gerado a Chave\n"
      "click B_Sair\n"
      "form TF_Titulo_Receber_Novo_Detalhe\n"
      "close\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Titulo_Receber_Novo\n"
      "close\n");
  ASSERT_EQ(substituto.exitCode, 0) << substituto.output;
  // The new receivable carries the open value; the source is settled by the conversion.
  EXPECT_EQ(Sql("SELECT numero_titulo || '/' || valor || '/' || origem || '/' || sequencial_conta_corrente t "
                "FROM korva_fin.titulo_receber WHERE sequencial_titulo_anterior = 9000"),
            "T\n9000-2/350/O/10\n");
  EXPECT_EQ(Sql("SELECT NVL2(data_baixa, 'baixado', 'aberto') s FROM korva_fin.titulo_receber "
                "WHERE sequencial_titulo_receber = 9000"),
            "S\nbaixado\n");
  EXPECT_EQ(Sql("SELECT origem || '/' || origem_processo i FROM korva_fin.item_conversao_receber"), "I\nB/S\n");
}

}  // namespace
}  // namespace korva
