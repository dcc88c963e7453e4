// The register of return reasons: a new reason's defaults and its key from the sequence, the
// shown Sim/Não texts, the weight loss that a saved reason cannot lose, the sector lookup, the
// active/inactive lists and deletion, on the schema's own table.
#include "sales/returns/f_motivo_devolucao.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/form.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using sales::TF_MotivoDevolucao;
using sales::TF_MotivoDevolucaoDetalhe;

class MotivoDevolucaoTest : public testing::Test {
 protected:
  MotivoDevolucaoTest()
      : db_({"INSERT INTO korva_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) "
             "VALUES (1, 'TRANSPORTE')",
             "INSERT INTO korva_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) "
             "VALUES (2, 'COMERCIAL')",
             "INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, "
             "confirmar_motivo, ativo, gera_entrada_estoque) VALUES (korva_ven.sq_motivo_devolucao_venda.NEXTVAL, "
             "'AVARIA', 0, 1, 1, 1)",
             "INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, "
             "confirmar_motivo, ativo) VALUES (korva_ven.sq_motivo_devolucao_venda.NEXTVAL, 'PESO', 1, 0, 1)",
             "INSERT INTO korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, "
             "confirmar_motivo, ativo) VALUES (korva_ven.sq_motivo_devolucao_venda.NEXTVAL, 'ANTIGO', 0, 0, 0)"}) {
    lista_ = CreateForm<TF_MotivoDevolucao>();
    lista_->Show();
  }

  // Opens the editor through `botao` and plays the user in it.
  void NoEditor(TSpeedButton* botao, const std::function<void(TF_MotivoDevolucaoDetalhe&)>& acao) {
    driver_.OnShowModal<TF_MotivoDevolucaoDetalhe>([&acao](TF_MotivoDevolucaoDetalhe& f) { acao(f); });
    botao->Click();
  }
  bool Posiciona(const std::string& descricao) {
    return lista_->Q_MotivoDevolucao.Locate("DESCRICAO", Variant(descricao));
  }
  std::string Motivo(const std::string& descricao, const std::string& colunas) {
    const Variant v = db_.Scalar("SELECT " + colunas + " FROM korva_ven.motivo_devolucao_venda WHERE descricao = '" +
                                 descricao + "'");
    return v.IsNull() ? "" : v.AsString();
  }
  std::string Descricoes() {
    data::Query& q = lista_->Q_MotivoDevolucao;
    std::string texto;
    for (q.First(); !q.Eof(); q.Next()) texto += (texto.empty() ? "" : ",") + q.FieldByName("DESCRICAO").AsString();
    return texto;
  }

  FixtureDatabase db_;
  TestDriver driver_;
  Owned<TF_MotivoDevolucao> lista_;
};

TEST_F(MotivoDevolucaoTest, TheListShowsTheActiveReasonsWithTheirSimNaoTextsAndTheRadioSwitchesToTheInactive) {
  EXPECT_EQ(Descricoes(), "AVARIA,PESO");
  ASSERT_TRUE(Posiciona("PESO"));
  EXPECT_EQ(lista_->Q_MotivoDevolucao.FieldByName("DESCRICAO_QUEBRA_PESO").AsString(), "Sim");
  EXPECT_EQ(lista_->Q_MotivoDevolucao.FieldByName("DESCRICAO_CONFIRMAR").AsString(), "Não");
  lista_->rdgAtivos->SelectText("Inativo");
  EXPECT_EQ(Descricoes(), "ANTIGO");
}

TEST_F(MotivoDevolucaoTest, ANewReasonStartsActiveWithConfirmationAndWithoutWeightLossAndTakesTheNextKey) {
  NoEditor(lista_->B_Novo, [](TF_MotivoDevolucaoDetalhe& f) {
    EXPECT_TRUE(f.ckbAtivo->Checked());
    EXPECT_TRUE(f.ckbConfirmar->Checked());
    EXPECT_FALSE(f.ckbQuebraPeso->Checked());
    EXPECT_FALSE(f.ckbQuebraPeso->ReadOnly);
    EXPECT_EQ(f.DBTextCodigo->DisplayText(), "4");
    f.DBEdit1->UserSetText("CLIENTE DESISTIU");
    f.cmbSetorOcorrenciaDevolucao->SelectText("COMERCIAL");
    f.B_Grava->Click();
  });
  EXPECT_EQ(Motivo("CLIENTE DESISTIU", "codigo_motivo_devolucao_venda || '/' || quebra_peso || confirmar_motivo || "
                                       "ativo || '/' || id_setor_ocorrencia_devolucao"),
            "4/011/2");
  ASSERT_TRUE(Posiciona("CLIENTE DESISTIU"));
  EXPECT_EQ(lista_->Q_MotivoDevolucao.FieldByName("DESCRICAO_CONFIRMAR").AsString(), "Sim");
  EXPECT_EQ(lista_->Q_MotivoDevolucao.FieldByName("DESCRICAO_QUEBRA_PESO").AsString(), "Não");
}

TEST_F(MotivoDevolucaoTest, ASavedWeightLossCannotBeClearedButAReasonWithoutItCanGetIt) {
  ASSERT_TRUE(Posiciona("PESO"));
  NoEditor(lista_->B_Altera, [](TF_MotivoDevolucaoDetalhe& f) {
    EXPECT_TRUE(f.ckbQuebraPeso->ReadOnly);
    f.ckbQuebraPeso->Click();  // refused: the box stays ticked
    EXPECT_TRUE(f.ckbQuebraPeso->Checked());
    f.ckbConfirmar->Click();
    f.B_Grava->Click();
  });
  EXPECT_EQ(Motivo("PESO", "quebra_peso || confirmar_motivo"), "11");

  ASSERT_TRUE(Posiciona("AVARIA"));
  NoEditor(lista_->B_Altera, [](TF_MotivoDevolucaoDetalhe& f) {
    EXPECT_FALSE(f.ckbQuebraPeso->ReadOnly);
    f.ckbQuebraPeso->Click();
    f.B_Grava->Click();
  });
  // The columns other screens maintain are left as they were.
  EXPECT_EQ(Motivo("AVARIA", "quebra_peso || confirmar_motivo || gera_entrada_estoque"), "111");
  ASSERT_TRUE(Posiciona("AVARIA"));
  EXPECT_EQ(lista_->Q_MotivoDevolucao.FieldByName("DESCRICAO_QUEBRA_PESO").AsString(), "Sim");
}

TEST_F(MotivoDevolucaoTest, AReasonSavedAsInactiveLeavesTheActiveListWhenTheEditorCloses) {
  ASSERT_TRUE(Posiciona("AVARIA"));
  NoEditor(lista_->B_Altera, [](TF_MotivoDevolucaoDetalhe& f) {
    EXPECT_EQ(f.Q_SetorOcorrenciaDevolucao.RecordCount(), 2);
    f.ckbAtivo->Click();
    f.B_Grava->Click();
  });
  EXPECT_EQ(Descricoes(), "PESO");
  EXPECT_FALSE(lista_->Detalhe()->Q_SetorOcorrenciaDevolucao.Active());
  lista_->rdgAtivos->SelectText("Inativo");
  EXPECT_EQ(Descricoes(), "AVARIA,ANTIGO");  // by code
}

TEST_F(MotivoDevolucaoTest, DeletingAsksAndRemovesTheReason) {
  ASSERT_TRUE(Posiciona("PESO"));
  driver_.ExpectMessage("Deseja excluir registro?", mrYes);
  lista_->B_Exclui->Click();
  EXPECT_EQ(Motivo("PESO", "descricao"), "");
  EXPECT_EQ(Descricoes(), "AVARIA");
}

}  // namespace
}  // namespace korva::test
