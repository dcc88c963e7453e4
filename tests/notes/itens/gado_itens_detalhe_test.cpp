// The cattle-item editor opened by the note detail on a livestock return note: the quantity and
// unit value by the user's right, the plain item total, the descriptions and the CFOP checks.
#include "notes/detalhe/editores_itens_nota.h"
#include "notes/detalhe/notas_fiscais_detalhe_fixture.h"
#include "notes/itens/f_notas_fiscais_gado_itens_detalhe.h"
#include "notes/itens/registro_editores_itens.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisDetalhe;
using notes::TF_NotasFiscaisGadoItensDetalhe;

// The constructor seeds the rows, Edita walks from the detail into the editor and saves, and
// expectations placed after Edita read what reached the database.
class GadoItensDetalheTest : public NotasFiscaisDetalheFixture {
 protected:
  GadoItensDetalheTest() {
    // The registration lives outside the fixture, so the destructor has to take it back.
    notes::RegistraEditorGado();
    Nota({.nota = 4});
    Devolucao(4, 0);
    // A client in the company's own state.
    Execute("UPDATE korva_mat.nota_saida SET uf = (SELECT uf FROM korva_fis.empresa WHERE codigo_empresa = 1)");
    // One nature inside the state ('DE') and one outside ('FE'). With the client moved to the
    // company's state above, 6101 is the one a CFOP check must refuse.
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (5101, 'Venda dentro do estado', 'S', 'DE')");
    Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
            "VALUES (6101, 'Venda fora do estado', 'S', 'FE')");
    Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CB', 'Cabeça')");
    Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES (41, 'Não tributada')");
    Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
            "codigo_natureza_operacao) VALUES (9, 4, 'Boi gordo', '5101')");
    // The tests read this table back without a WHERE, so they count on a single row.
    Execute("INSERT INTO korva_pec.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, descricao, "
            "quantidade, valor_unitario, valor_total) VALUES (1, 4, 'Boi gordo', 2, 1000, 2000)");
  }
  ~GadoItensDetalheTest() override {
    // The base destructor runs after this body; without the reset here the form would still be
    // alive when its item editor is removed.
    form_.reset();
    notes::RemoveEditorItensNota(notes::TEditorItensNota::Gado);
  }

  // The handler is set before the click because the modal editor runs inside that click. An editor
  // the callback left open is saved with B_Grava; one it closed is left alone.
  void Edita(const std::function<void(TF_NotasFiscaisGadoItensDetalhe&)>& noEditor) {
    Abre(4, [&](TF_NotasFiscaisDetalhe& d) {
      bool aberto = false;
      driver_.OnShowModal<TF_NotasFiscaisGadoItensDetalhe>([&](TF_NotasFiscaisGadoItensDetalhe& editor) {
        aberto = true;
        noEditor(editor);
        if (editor.Visible) editor.B_Grava->Click();
      });
      d.PageControl1->SetActivePage(d.TabItensGado);
      d.b_ModificaItemGado->Click();
      // Without this, a click that opens nothing would skip the callback's expectations and the
      // test would pass.
      EXPECT_TRUE(aberto);
    });
  }
};

// No funcionario row is inserted here, so the user has no right to change values. The quantity is
// closed through Enabled, the unit value through ReadOnly and the menu colour.
TEST_F(GadoItensDetalheTest, SemDireitoQuantidadeEValorFicamBloqueados) {
  Edita([&](TF_NotasFiscaisGadoItensDetalhe& e) {
    EXPECT_EQ(e.Caption, "Detalhes Item");
    EXPECT_FALSE(e.DBEdit5->Enabled);
    EXPECT_TRUE(e.DBEdit3->ReadOnly);
    EXPECT_EQ(e.DBEdit3->Color, clMenu);
    e.TypeText(e.DBEdit11, "CB");
    e.TypeText(e.DBEdit25, "41");
    e.SetActiveControl(e.DBEdit8);
    EXPECT_EQ(e.DBTextUnidade->DisplayText(), "Cabeça");
    EXPECT_EQ(e.DBTextSituacaoICMS->DisplayText(), "Não tributada");
    e.TypeText(e.DBEdit11, "XX");
    e.SetActiveControl(e.DBEdit8);
    EXPECT_EQ(e.DBTextUnidade->DisplayText(), "") << "an unknown unit leaves the description empty";
    // A known unit goes back in before Edita saves, which is why the stored pair is CB/41.
    e.TypeText(e.DBEdit11, "CB");
    e.SetActiveControl(e.DBEdit8);
  });
  // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  EXPECT_EQ(Scalar("SELECT unidade || '/' || situacao_tributaria_icms FROM korva_pec.item_nota_devolucao").AsString(),
            "CB/41");
}

TEST_F(GadoItensDetalheTest, ComDireitoOTotalEOProdutoSemArredondar) {
  // USER stands unquoted: it is SQL's current user, so the right belongs to whoever runs the test.
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, username, alterar_valor_nota) VALUES (1, USER, 1)");
  Edita([&](TF_NotasFiscaisGadoItensDetalhe& e) {
    EXPECT_TRUE(e.DBEdit5->Enabled);
    EXPECT_FALSE(e.DBEdit3->ReadOnly);
    e.TypeText(e.DBEdit5, "3");
    e.TypeText(e.DBEdit3, "0,335");
    e.SetActiveControl(e.DBEdit8);
    // 3 × 0.335 = 1.005 stays whole in the editor, while the stored value read below is 1.01.
    EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("VALOR_TOTAL").AsFloat(), 3 * 0.335);
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
  // The editor keeps every decimal; the column holds cents.
  EXPECT_DOUBLE_EQ(Scalar("SELECT valor_total FROM korva_pec.item_nota_devolucao").AsDouble(), 1.01);
}

TEST_F(GadoItensDetalheTest, NaturezaConferidaPeloEstado) {
  // An empty mensagem means the code is accepted and nome is compared; otherwise the message is
  // expected and nome is not read.
  struct Caso {
    int validaCfop;
    std::string codigo, mensagem, nome;
  };
  const Caso casos[] = {
      {0, "6101", "", "Venda fora do estado"},
      {1, "6101", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!", ""},
      {1, "7777", "Natureza de Operação inexistente !", ""},
      {1, "5101", "", "Venda dentro do estado"},
  };
  for (const Caso& caso : casos) {
    Edita([&](TF_NotasFiscaisGadoItensDetalhe& e) {
      // Set with the editor already open, so the check has to read the flag when the CFOP is left,
      // not on opening.
      notes::F_NotasFiscaisDetalhe->valida_cfop = caso.validaCfop;
      e.TypeText(e.DBEdit2, caso.codigo);
      // The answer must be queued before the focus moves, since leaving the edit is what raises
      // the message.
      if (!caso.mensagem.empty()) driver_.ExpectMessage(caso.mensagem, mrOk);
      e.SetActiveControl(e.DBEdit8);
      if (caso.mensagem.empty()) {
        EXPECT_EQ(e.DBTextNatureza->DisplayText(), caso.nome) << caso.codigo;
      } else {
        EXPECT_EQ(e.ActiveControl(), e.DBEdit2) << "the focus stays on the CFOP";
        // A valid code releases the focus, so that Edita can go on to save.
        e.TypeText(e.DBEdit2, "5101");
        e.SetActiveControl(e.DBEdit8);
      }
    });
  }
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

}  // namespace
}  // namespace korva::test
