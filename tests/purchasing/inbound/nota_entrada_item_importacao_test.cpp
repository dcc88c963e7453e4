// The item's import data: the clearance state takes its name (never for "EX"), the exporter is an
// active supplier kept by its entity, the intermediary an entity asked only for imports on account
// and order or by order, the renewal freight belongs to the maritime route, and the additions of
// the declaration are checked and written row by row once the item is stored.
#include "nota_entrada_item_impostos_fixture.h"

#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_adicao_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;

// Turns the base fixture's item into an import. The base constructor has already stored the
// invoice and the item, which is why the updates here find a row to change.
class NotaEntradaItemImportacaoTest : public NotaEntradaItemAbasTest {
 protected:
  NotaEntradaItemImportacaoTest() {
    Execute("UPDATE korva_mat.categoria_nota_entrada SET importacao = 1");
    // Supplier codes and entity keys differ on purpose (40 has entity 200), so storing the typed
    // code instead of the entity would be noticed. Supplier 41 is inactive, with situation 'I'.
    for (const char* sql : {
             "INSERT INTO korva_mat.estado (uf, descricao) VALUES ('PR', 'Paraná')",
             "INSERT INTO korva_mat.estado (uf, descricao) VALUES ('EX', 'Exterior')",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, ativa) VALUES (200, 'ACME', 'ACME "
             "Trading', 1)",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, situacao) VALUES (40, "
             "'ACME Export', 200, 'A')",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, situacao) VALUES (41, "
             "'Antiga Export', 201, 'I')",
         })
      Execute(sql);
    // The declaration's data the item's save asks of an import.
    Execute("UPDATE korva_mat.item_entrada SET tipo_di = 0, numero_di = '24/1', data_registro_di = DATE '2026-03-10', "
            "id_entidade_exportador = 200, uf_desembaraco = 'PR', local_desembaraco = 'Paranaguá', "
            "data_desembaraco = DATE '2026-03-12', base_calculo_importacao = 1000, despesas_aduaneiras = 0, iof = 0");
  }

  // Typing alone is not enough: the lookups expected by the tests take place when the field is
  // left, so DoExit has to follow the text.
  static void Digita(TDBEdit* edit, const std::string& texto) {
    edit->UserSetText(texto);
    edit->DoExit();
  }
  // The import sheets are nested in a page of the main control, so the outer page is chosen before
  // the inner one.
  static void Importacao(TF_Nota_Entrada_Detalhe_Item_Novo& item, TTabSheet* folha) {
    item.PageControl1->SelectPage(item.tsImportacao);
    item.pgcImportacao->SelectPage(folha);
  }
};

TEST_F(NotaEntradaItemImportacaoTest, UfExportadorEIntermediadorSaoProcuradosENaoEncontradosFicamVazios) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    EXPECT_TRUE(item.tsImportacao->TabVisible);
    Importacao(item, item.tsDeclaracaoImportacao);
    struct Uf {
      const char* uf;
      const char* nome;
    };
    // "pr" comes first so that a name is there to be cleared by the next two. EX does have a row,
    // 'Exterior', and still gives no name; ZZ has none. The lower-case entry also shows that the
    // state is found whatever the case typed.
    for (const Uf& c : std::vector<Uf>{{"pr", "Paraná"}, {"EX", ""}, {"ZZ", ""}}) {
      Digita(item.DBEdit66, c.uf);
      EXPECT_EQ(linha.FieldByName("UF_DESEMBARACO_DESCRICAO").AsString(), c.nome) << c.uf;
    }
    Digita(item.DBEdtExportador, "40");
    EXPECT_EQ(linha.FieldByName("RAZAO_FORNECEDOR_EXPORTADOR").AsString(), "ACME Export");
    EXPECT_EQ(linha.FieldByName("ID_ENTIDADE_EXPORTADOR").AsInteger(), 200);
    Digita(item.DBEdtExportador, "41");  // inactive
    EXPECT_TRUE(linha.FieldByName("ID_ENTIDADE_EXPORTADOR").IsNull());
    EXPECT_TRUE(linha.FieldByName("RAZAO_FORNECEDOR_EXPORTADOR").IsNull());
    // The refused code stays in the edit while entity and name become null, so the user can still
    // see what was typed.
    EXPECT_EQ(item.DBEdtExportador->Text(), "41");

    Importacao(item, item.tsIntermediador);
    EXPECT_FALSE(item.DBIntermediador->Visible);
    item.rgTipoIntermediador->SelectIndex(1);  // on account and order
    EXPECT_TRUE(item.DBIntermediador->Visible);
    EXPECT_TRUE(item.b_Intermediador->Visible);
    // Here the entity's own key is typed, unlike the exporter, where a supplier code leads to the
    // entity.
    Digita(item.DBIntermediador, "200");
    EXPECT_EQ(linha.FieldByName("NOME_INTERMEDIADOR").AsString(), "ACME Trading");
    Digita(item.DBIntermediador, "999");
    EXPECT_TRUE(linha.FieldByName("NOME_INTERMEDIADOR").IsNull());
    EXPECT_TRUE(linha.FieldByName("IMPORT_ID_ENTIDADE_INTER").IsNull());
    // Filled in again after the failed lookup, otherwise the nulls checked after the change of
    // type would prove nothing.
    Digita(item.DBIntermediador, "200");
    // Back to an import on its own account: no intermediary is kept.
    item.rgTipoIntermediador->SelectIndex(0);
    EXPECT_FALSE(item.DBIntermediador->Visible);
    EXPECT_TRUE(linha.FieldByName("IMPORT_ID_ENTIDADE_INTER").IsNull());
    EXPECT_TRUE(linha.FieldByName("NOME_INTERMEDIADOR").IsNull());
    // The renewal freight of the merchant navy goes with the maritime route.
    item.rgViaTransporteIntermediador->SelectIndex(0);
    EXPECT_TRUE(item.DBEValorAdicionalRenovacao->Visible);
    Digita(item.DBEValorAdicionalRenovacao, "35");
    // Hiding the field is not enough: the 35 typed under the maritime route must also leave the
    // line, or it would be saved unseen.
    item.rgViaTransporteIntermediador->SelectIndex(3);  // by air
    EXPECT_FALSE(item.DBEValorAdicionalRenovacao->Visible);
    EXPECT_DOUBLE_EQ(Valor(linha, "IMPORT_VALOR_ADICIONAL_RENOV"), 0);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

// The first save is pressed inside the steps and refused, which leaves the form open for the
// correction. The save that succeeds is the one GravaItem presses after the steps.
TEST_F(NotaEntradaItemImportacaoTest, OItemComClienteEstrangeiroNaoGravaComDesembaracoNoExterior) {
  GravaItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    Importacao(item, item.tsDeclaracaoImportacao);
    Digita(item.DBEdit66, "EX");
    driver_.ExpectMessage("UF do desembaraço deve ser diferente de EX!", mrOk);
    item.B_Grava->Click();
    Digita(item.DBEdit66, "PR");
    Digita(item.DBEdtExportador, "40");
  });
  EXPECT_EQ(Scalar("SELECT uf_desembaraco || '/' || id_entidade_exportador FROM korva_mat.item_entrada").AsString(),
            "PR/200");
}

// The item is left without saving at the end, yet the addition and the declaration number stay,
// because both are written while the item form is still open.
TEST_F(NotaEntradaItemImportacaoTest, AdicoesSaoConferidasEGravadasComOItemJaGravado) {
  NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    Importacao(item, item.tsDeclaracaoImportacao);
    Digita(item.NUMERO_DI, "24/0001234-5");
    Importacao(item, item.tsAdicao);
    // Registered before the button is clicked, since the editor opens and closes within that
    // click.
    driver_.OnShowModal<purchasing::TF_NotaEntradaDetalheItemAdicao_Novo>(
        [&](purchasing::TF_NotaEntradaDetalheItemAdicao_Novo& editor) {
      data::Query& adicao = *editor.MainTable;
      // The new row already has its own key and the item's before anything is typed, so the user
      // supplies neither.
      EXPECT_GT(adicao.FieldByName("ID_ITEM_ENTRADA_ADICAO").AsInteger(), 0);
      EXPECT_EQ(adicao.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 1);
      // Neither without number nor without manufacturer.
      driver_.ExpectMessage("O campo número adição deve ser informado!", mrOk);
      // The number is checked before the manufacturer: with both missing only the first message
      // appears, and the second comes once "001" is typed. A refused save keeps the editor open,
      // so the third click can succeed.
      editor.B_Grava->Click();
      editor.DBEdit1->UserSetText("001");
      driver_.ExpectMessage("Código do Fabricante inválido ou não informado!", mrOk);
      editor.B_Grava->Click();
      // A supplier code is typed but its entity is stored, so 40 becomes 200 in the row.
      Digita(editor.DBEdtCodFabricante, "40");
      Digita(editor.DBEdit3, "12,5");
      editor.B_Grava->Click();
    });
    item.SpeedButton12->Click();
    // The item was stored first, and stays in edit.
    EXPECT_EQ(Scalar("SELECT numero_di FROM korva_mat.item_entrada").AsString(), "24/0001234-5");
    // Storing the item midway must not end its editing, as the user goes on in the same form after
    // the editor closes.
    EXPECT_EQ(linha.State(), data::dsEdit);
    EXPECT_EQ(item.Q_Adicao.RecordCount(), 1);
    EXPECT_EQ(item.Q_Adicao.FieldByName("CODIGO_FABRICANTE").AsInteger(), 200);
  });
  EXPECT_EQ(Scalar("SELECT sequencial_item_entrada || '/' || numero_adicao || '/' || codigo_fabricante || '/' || "
                   "desconto FROM korva_mat.item_entrada_adicao")
                .AsString(),
            "1/001/200/12,5");
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
