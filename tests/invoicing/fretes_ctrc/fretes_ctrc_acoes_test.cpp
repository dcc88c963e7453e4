// The freight-bill list's actions: printing generates the titles through the title dialog and
// marks the bills printed, the returns to pending, the cancellation, the releases for the
// electronic issue and for change, and the title dialog's groups and defaults.
#include <string>
#include <vector>

#include "fretes_ctrc_fixture.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc_titulo.h"

namespace korva::test {
namespace {

using invoicing::TF_Fretes_CTRC;
using invoicing::TF_Fretes_CTRC_Titulo;

class FretesCtrcAcoesTest : public FretesCtrcFixture {
 protected:
  FretesCtrcAcoesTest() {
    // The freight-title supplier is the recipient's company of the group (entity 20 is company 2).
    Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (2, 'MERCADO', '33333333000133')");
    Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (300, 'MERCADO', 20)");
    Execute("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie) VALUES (1, 'DUP')");
    Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (4, 'BOLETO')");
    Execute("INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'RECEITAS', 'R')");
    Execute("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
            "tipo_empenho_financeiro) VALUES (3101, 'FRETES A PAGAR', 1, 1, 1)");
    Execute("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, "
            "tipo_empenho_financeiro) VALUES (4101, 'FRETES A RECEBER', 1, 1, 1)");
    Execute("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (9, 'EXPEDICAO', 1)");
    Execute("UPDATE korva_ven.parametros SET fornecedor_titulo_frete = 300, especie_cobranca_frete = 4, "
            "empenho_frete = 3101, empenho_receber_de_frete = 4101, empenho_receber_fe_frete = 4101");
  }

  // Answers the title dialog: its groups are checked by `confere`, then OK (or Cancel).
  void NoDialogo(const std::function<void(TF_Fretes_CTRC_Titulo&)>& confere, bool ok = true) {
    driver_.OnShowModal<TF_Fretes_CTRC_Titulo>([confere, ok](TF_Fretes_CTRC_Titulo& d) {
      confere(d);
      (ok ? d.B_OK : d.B_Cancela)->Click();
    });
  }
};

TEST_F(FretesCtrcAcoesTest, PrintingThreeBillsAsksTheTitlesOnceGeneratesThemAndPrintsEachPage) {
  Execute("UPDATE korva.config_korva SET gerar_titulo_frete_ctrc = 1");
  // Sender 10 pays; the recipient is a company of the group but the payer is not: no C.
  for (int i = 1; i <= 3; ++i) Frete({.chave = i, .numero = i, .quemPaga = 1, .total = 100.0 * i});
  Mostra();
  Marca({1, 2, 3});
  int dialogos = 0;
  NoDialogo([&dialogos](TF_Fretes_CTRC_Titulo& d) {
    ++dialogos;
    EXPECT_TRUE(d.Panel1->Visible);
    EXPECT_TRUE(d.Panel2->Visible);
    EXPECT_EQ(d.Height, 399);
    EXPECT_EQ(d.Panel1->Caption, "Título a Pagar");
    EXPECT_EQ(d.Edit5->Text(), "3101");
    EXPECT_EQ(d.Edit4->Text(), "4101") << "the sender's state is of region DE";
    EXPECT_EQ(d.Edit3->Text(), "4");
    EXPECT_EQ(d.LabelEspecieCobranca->Caption, "BOLETO");
    d.Edit1->SetText("9");
    d.Memo2->SetText("COBRAR NA ENTREGA");
  });
  Lista().B_Print->Click();
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao, '') WITHIN GROUP (ORDER BY numero_ctrc) FROM korva_pec.frete_ctrc")
                .AsString(),
            "III");
  // C holds (the payer, the recipient, is company 2, and so is the supplier): payable and receivable.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_pagar WHERE codigo_empenho = 3101 AND codigo_objeto_custo = 9"),
            3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE id_especie_cobranca = 4"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE observacao = 'COBRAR NA ENTREGA'"), 3)
      << "the receivable's observation typed in the dialog reaches its titles";
  ASSERT_EQ(impressos_->jobs.size(), 1u);
  const print::TextJob& job = impressos_->jobs.front().job;
  ASSERT_EQ(job.pages.size(), 3u);
  EXPECT_FALSE(impressos_->jobs.front().preview);
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
}

TEST_F(FretesCtrcAcoesTest, CancellingTheTitleDialogOrMissingItsDataPrintsNothing) {
  Execute("UPDATE korva.config_korva SET gerar_titulo_frete_ctrc = 1");
  Frete({.chave = 1, .numero = 1});
  Mostra();
  Marca({1});
  NoDialogo([](TF_Fretes_CTRC_Titulo&) {}, false);
  driver_.ExpectMessage("Processo Cancelado!\rO frete não será impresso.", mrOk);
  Lista().B_Print->Click();

  NoDialogo([](TF_Fretes_CTRC_Titulo& d) { d.Edit3->SetText(""); });
  driver_.ExpectMessage("Dados para o Titulo a Receber não informados!\rO frete não será impresso.", mrOk);
  Lista().B_Print->Click();
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_pec.frete_ctrc").AsString(), "P");
  EXPECT_TRUE(impressos_->jobs.empty());

  // Without a freight-title supplier the generation stops before the bill is marked.
  Execute("UPDATE korva_ven.parametros SET fornecedor_titulo_frete = NULL");
  NoDialogo([](TF_Fretes_CTRC_Titulo&) {});
  driver_.ExpectMessage(
      "Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC", mrOk);
  Lista().B_Print->Click();
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_pec.frete_ctrc").AsString(), "P");
  EXPECT_TRUE(impressos_->jobs.empty());
}

TEST_F(FretesCtrcAcoesTest, ThePreviewGeneratesNothingAndTheSelectionIsRequired) {
  Frete({.chave = 1, .numero = 1});
  Mostra();
  driver_.ExpectMessage("ATENÇÃO: É necessário selecionar o(s) frete(s) !", mrOk);
  Lista().B_Visualiza->Click();
  Marca({1});
  Lista().B_Visualiza->Click();
  ASSERT_EQ(impressos_->jobs.size(), 1u);
  EXPECT_TRUE(impressos_->jobs.front().preview);
  EXPECT_EQ(impressos_->jobs.front().printButton, print::BotaoImprimir::Inativo);
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_pec.frete_ctrc").AsString(), "P");
}

TEST_F(FretesCtrcAcoesTest, TheTitleDialogShowsTheGroupsOfTheDecision) {
  struct Caso {
    std::string nome;
    int gera, incluiPagar, quemPaga, terceiros;
    bool pagar, receber;
    int altura;
    std::string legenda;
  };
  // quemPaga 1: the recipient (company 2) pays, so C holds; quemPaga 0: the sender (no company).
  const std::vector<Caso> casos = {
      {"G and C with the payable", 1, 1, 1, 0, true, true, 399, "Título a Pagar"},
      {"C alone, no payable", 0, 0, 1, 0, false, false, 242, "Nota de Entrada"},
      {"C alone with the inbound note", 0, 1, 1, 0, true, false, 242, "Nota de Entrada"},
      {"T whatever G says", 1, 1, 0, 1, false, true, 239, "Título a Pagar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Execute("DELETE FROM korva_pec.frete_ctrc");
    Execute("UPDATE korva.config_korva SET gerar_titulo_frete_ctrc = " + std::to_string(c.gera));
    Execute("UPDATE korva_pec.natureza_carga SET inclui_titulo_pagar = " + std::to_string(c.incluiPagar));
    Execute("UPDATE korva_ven.parametros SET gerar_receber_frete_terceiro = " + std::to_string(c.terceiros));
    Frete({.chave = 1, .numero = 1, .quemPaga = c.quemPaga});
    lista_.reset();
    Mostra();
    Marca({1});
    bool visto = false;
    NoDialogo(
        [&](TF_Fretes_CTRC_Titulo& d) {
          visto = true;
          EXPECT_EQ(d.Panel1->Visible, c.pagar);
          EXPECT_EQ(d.Panel2->Visible, c.receber);
          EXPECT_EQ(d.Height, c.altura);
          EXPECT_EQ(d.Panel1->Caption, c.legenda);
        },
        false);
    driver_.ExpectMessage("Processo Cancelado!\rO frete não será impresso.", mrOk);
    Lista().B_Print->Click();
    EXPECT_TRUE(visto);
  }
}

TEST_F(FretesCtrcAcoesTest, WithoutAnyTitleThePrintStillMarksTheBillAndTheOtherActionsFollow) {
  Frete({.chave = 1, .numero = 1});
  Frete({.chave = 2, .numero = 2});
  Mostra();
  Marca({1, 2});
  Lista().B_Print->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_pec.frete_ctrc WHERE situacao = 'I'"), 2);
  EXPECT_EQ(Fretes(), "") << "printed bills leave the pending list";

  TF_Fretes_CTRC& lista = Lista();
  lista.CheckBox2->Click();
  Marca({1});
  driver_.ExpectMessage("Deseja Realmente Cancelar o CTRC ???", mrYes);
  lista.B_Cancelar->Click();
  EXPECT_EQ(Scalar("SELECT situacao || usuario_cancelamento FROM korva_pec.frete_ctrc WHERE numero_ctrc = 1").AsString()
                .substr(0, 1),
            "C");

  lista.CheckBox3->Click();
  Marca({1, 2});
  driver_.ExpectMessage("Deseja Voltar o Frete para a Situação Pendente ???", mrYes);
  lista.B_Libera->Click();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_pec.frete_ctrc WHERE situacao = 'P' AND alterado = 1"), 2);
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
}

TEST_F(FretesCtrcAcoesTest, ReleasingForIssueNeedsCarriedNotesAndForChangeStopsAtAnAuthorisedBill) {
  Execute("UPDATE korva_ven.parametros SET utiliza_cte = 1, identificacao_ambiente_cte = 2");
  Execute("UPDATE korva.config_korva SET gerar_titulo_frete_ctrc = 1");
  Frete({.chave = 1, .numero = 1, .quemPaga = 1});
  Mostra();
  Marca({1});
  driver_.ExpectMessage(
      "Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!", mrOk);
  Lista().b_liberar_emissao->Click();

  Execute("INSERT INTO korva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria) "
          "VALUES (1, 1, '55', 0)");
  NoDialogo([](TF_Fretes_CTRC_Titulo& d) { d.Edit1->SetText("9"); });
  Lista().b_liberar_emissao->Click();
  EXPECT_EQ(Scalar("SELECT liberado || situacao_cte || situacao FROM korva_pec.frete_ctrc").AsString(), "1DP");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 1);

  Frete({.chave = 2, .numero = 2, .liberado = 1, .situacaoCte = "A"});
  Frete({.chave = 3, .numero = 3, .liberado = 1});
  lista_.reset();
  Mostra();
  Marca({1, 2, 3});
  ASSERT_EQ(Lista().b_liberar_emissao->Caption, "Libera&r p/ Alteração");
  driver_.ExpectMessage("Deseja Liberar o Frete para alteração ???", mrYes);
  driver_.ExpectMessage("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!", mrOk);
  Lista().b_liberar_emissao->Click();
  EXPECT_EQ(Scalar("SELECT LISTAGG(liberado, '') WITHIN GROUP (ORDER BY numero_ctrc) FROM korva_pec.frete_ctrc")
                .AsString(),
            "011");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), 0) << "the first bill's titles were undone";
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages.front());
}

}  // namespace
}  // namespace korva::test
