// The lot-forming remittance dialog: an export order of the load list, an NF-e lot note with
// quantity left for its materials, the exported quantities and RE typed per item, and the links
// written together on confirmation.
#include <gtest/gtest.h>

#include "frame/search/pesquisa_global5.h"
#include "invoicing/detalhe_romaneio/f_faturamento_remessa_formacao_lote.h"
#include "platform/ui/form_classes.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using invoicing::TF_FaturamentoRemessaFormacaoLote;
using Dialogo = TF_FaturamentoRemessaFormacaoLote;

// Load list 10 with export order 100 (customer "EXPORTA", items 1000: 40 of material 501 and 1001:
// 5 of material 502) and home order 101. Lot notes: 900 (document 321, 100 of 501 and 10 of 502),
// 901 (document 322, 30 of 501, all exported by order 200 of load list 20), 902 (cancelled), and
// 903 (document 324, 8 of 501, a plain sale CFOP).
class RemessaFormacaoLoteTest : public ::testing::Test {
 protected:
  // The statements run in the order listed, so rows come before those that refer to them. The last
  // one links 30 of material 501 to outgoing note 701, which belongs to lot note 901, and so uses
  // up its whole quantity.
  RemessaFormacaoLoteTest()
      : db_({
            "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (10, 1)",
            "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (20, 1)",
            "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, venda_exportacao_lote) "
            "VALUES (7, 'EXPORTACAO LOTE', 1)",
            "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (8, 'VENDA')",
            "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES (1, 'EXPORTA SA', "
            "'EXPORTA')",
            "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES (2, 'MERCADO', 'MERC')",
            "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, "
            "sequencial_categoria_pedido, codigo_cliente) VALUES (100, 1, 'A', 10, 7, 1)",
            "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, "
            "sequencial_categoria_pedido, codigo_cliente) VALUES (101, 1, 'A', 10, 8, 2)",
            "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio, "
            "sequencial_categoria_pedido, codigo_cliente) VALUES (200, 1, 'F', 20, 7, 1)",
            "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) "
            "VALUES (1, '10', 'COXA', 501)",
            "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) "
            "VALUES (2, '20', 'ASA', 502)",
            "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade) VALUES (1000, 100, 1, 40)",
            "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade) VALUES (1001, 100, 2, 5)",
            "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade) VALUES (2000, 200, 1, 30)",
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, remessa_formacao_lote) "
            "VALUES (5501, 'REMESSA FORMACAO LOTE', 1)",
            "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (5101, 'VENDA')",
            Nota(900, 321, "A"), Nota(901, 322, "A"), Nota(902, 323, "C"), Nota(903, 324, "A"),
            Item(1, 900, 501, 100, 5501), Item(2, 900, 502, 10, 5501), Item(3, 901, 501, 30, 5501),
            Item(4, 902, 501, 50, 5501), Item(5, 903, 501, 8, 5101),
            "INSERT INTO korva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, "
            "sequencial_produto, sequencial_item_pedido, codigo_material, quantidade_exportada, numero_re, "
            "sequencial_nota_saida) VALUES (1, 200, 1, 2000, 501, 30, 'RE-200', 701)",
        }),
        pesquisa_(CreateForm<TF_PesquisaGlobal5>()) {
    // The dialog under test reaches the search form through this global, so it has to be set
    // before a test clicks the search button.
    F_PesquisaGlobal5 = pesquisa_.get();
  }
  // The destructor's body runs before the members are destroyed, so the global is cleared while
  // the form still exists and never points to a freed one.
  ~RemessaFormacaoLoteTest() override { F_PesquisaGlobal5 = nullptr; }

  // One PL/SQL block inserts the electronic note and its outgoing note, so the pair fits in one
  // entry of the statement list. The keys follow from `id`: 900 gives outgoing note 700 and the
  // date 01/03/2026. The day is a "0" and one digit, which limits `id` to 900 through 908.
  static std::string Nota(int id, int numero, const char* situacao) {
    const std::string nota = std::to_string(id);
    return "BEGIN INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, numero_documento, "
           "serie, especie, data_emissao, dest_razao_social) VALUES (" + nota + ", 1, '" + situacao + "', " +
           std::to_string(numero) + ", 1, 'NFE', TO_DATE('0" + std::to_string(id - 899) +
           "/03/2026', 'DD/MM/YYYY'), 'TRADING " + nota + "'); "
           "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal) VALUES (" +
           std::to_string(id - 200) + ", 1, " + nota + "); END;";
  }
  // The item's key doubles as its number within the note. The CFOP decides whether the note counts
  // as a lot: 5501 is marked remessa_formacao_lote in the table above, 5101 is not.
  static std::string Item(int id, int nota, int material, double quantidade, int cfop) {
    return "INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, quantidade, "
           "unidade_medida, cfop) VALUES (" + std::to_string(id) + ", " + std::to_string(nota) + ", " +
           std::to_string(id) + ", " + std::to_string(material) + ", " + std::to_string(quantidade) + ", 'KG', " +
           std::to_string(cfop) + ")";
  }

  // Shows the dialog for load list 10 and plays it.
  void Mostra(const std::function<void(Dialogo&)>& joga) {
    // Each call builds a new dialog, so nothing typed in one run carries over to the next. The
    // load list is set before ShowModal because the dialog already shows its data when `joga`
    // starts, and `joga` has to close the dialog itself.
    Owned<Dialogo> dialogo(CreateForm<Dialogo>());
    dialogo->FSequencialRomaneio = 10;
    driver_.OnShowModal<Dialogo>(joga);
    dialogo->ShowModal();
  }
  // Types the number into the edit and leaves it (the focus goes to the grid).
  static void Digita(Dialogo& d, TCurrencyEdit* edit, const std::string& texto) {
    d.TypeText(edit, texto);
    // Moving the focus is what starts the lookup; the typed text alone does not.
    d.SetActiveControl(d.viewItens);
  }
  // Picks the lot note in the search dialog; `listadas` gets the keys it offered.
  void EscolheNota(Dialogo& d, int nota, std::vector<int>* listadas = nullptr) {
    // The handler is only registered here and runs inside the click below, when the search form
    // opens.
    driver_.OnShowModal<TF_PesquisaGlobal5>([&, nota, listadas](TF_PesquisaGlobal5& f) {
      data::DataSet& linhas = f.Query;
      for (linhas.First(); !linhas.Eof(); linhas.Next())
        if (listadas != nullptr) listadas->push_back(linhas.FieldByName("Chave").AsInteger());
      // The loop above leaves the cursor past the last row, so the note is located anew. If it is
      // not offered, ASSERT_TRUE leaves just this handler, without setting mrOk.
      ASSERT_TRUE(linhas.Locate("Chave", Variant(nota)));
      f.ModalResult = mrOk;
    });
    d.btnPesquisaNFeLote->Click();
  }
  // The dialog's items as "material:lot balance:exported:RE".
  static std::string Itens(Dialogo& d) {
    std::string texto;
    data::Query& q = d.Q_Itens;
    // A closed query gives "-", which tells "no note loaded" apart from an open query without
    // rows, which gives "".
    if (!q.Active()) return "-";
    // The walk moves the dialog's own cursor to the end, so a test that edits the first item
    // afterwards has to call First again.
    for (q.First(); !q.Eof(); q.Next())
      texto += q.FieldByName("CODIGO_MATERIAL").AsString() + ":" + q.FieldByName("SALDO_REMESSA").AsString() + ":" +
               q.FieldByName("QTDE_EXPORTADA").AsString() + ":" + q.FieldByName("NUMERO_RE").AsString() + " ";
    return texto;
  }
  // Only links of order 100 are read, so the one of order 200 from the fixture never appears. An
  // empty text means that order 100 has none.
  std::string Vinculos() {
    data::Query q;
    q.SQL.SetText(
        "SELECT sequencial_item_pedido || ':' || codigo_material || ':' || quantidade_exportada || ':' || numero_re || "
        "':' || sequencial_nota_saida || ':' || sequencial_pedido || ':' || sequencial_produto linha "
        "FROM korva_ven.item_pedido_exportacao WHERE sequencial_pedido = 100 ORDER BY sequencial_item_pedido");
    q.Open();
    std::string linhas;
    for (; !q.Eof(); q.Next()) linhas += q.FieldByName("LINHA").AsString() + " ";
    return linhas;
  }

  // The order of these members matters: the search form comes last, so it is created once the
  // database and the driver exist and destroyed before them.
  FixtureDatabase db_;
  TestDriver driver_;
  ExceptionRecorder erros_;
  Owned<TF_PesquisaGlobal5> pesquisa_;
};

TEST_F(RemessaFormacaoLoteTest, TheOnlyExportOrderIsChosenAndTheSearchOffersNotesWithQuantityLeft) {
  Mostra([&](Dialogo& d) {
    EXPECT_EQ(d.Caption, "Remessa Formação Lote");
    EXPECT_EQ(d.B_Sair->Caption, "&Cancelar");
    EXPECT_EQ(d.B_Confirmar->Caption, "&Ok");
    EXPECT_EQ(d.lblRomaneio->Caption, "10");
    // Nothing was typed: order 100 is the load list's one order in a category with
    // venda_exportacao_lote, as 101 belongs to category 8.
    EXPECT_EQ(d.edtPedido->Value(), 100);
    EXPECT_EQ(d.lblNomeCliente->Caption, "EXPORTA");
    // The RE can be typed only while a lot note is loaded, so the edit starts out disabled.
    EXPECT_FALSE(d.edtNumeroRE->Enabled);

    std::vector<int> listadas;
    EscolheNota(d, 900, &listadas);
    // 901 is all exported, 902 cancelled, 903 a plain sale.
    EXPECT_EQ(listadas, (std::vector<int>{900}));
    EXPECT_EQ(d.edtNFeLote->Value(), 900);  // the edit holds the note's key from now on
    EXPECT_EQ(d.lblNomeDestinatario->Caption, "TRADING 900");
    EXPECT_TRUE(d.edtNumeroRE->Enabled);
    EXPECT_FALSE(d.pnlAguarde->Visible);
    // The balance is proposed as the exported quantity; the RE is still blank.
    EXPECT_EQ(Itens(d), "501:100:100:" + std::string(30, ' ') + " 502:10:10:" + std::string(30, ' ') + " ");
    d.B_Sair->Click();
  });
  // Exceptions caught by the recorder would otherwise go unnoticed. The streamed text is evaluated
  // only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(RemessaFormacaoLoteTest, ATypedDocumentNumberProposesTheOrderQuantitiesAndAnExhaustedNoteIsRefused) {
  Mostra([&](Dialogo& d) {
    driver_.ExpectMessage(
        "Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! ", mrOk);
    // Document 322 is note 901, whose 30 units are all taken by order 200: 30 - 30 leaves nothing
    // to export.
    Digita(d, d.edtNFeLote, "322");
    EXPECT_EQ(Itens(d), "-");
    EXPECT_FALSE(d.edtNumeroRE->Enabled);

    Digita(d, d.edtNFeLote, "321");
    // Typing the document number proposes the quantities of the order, 40 and 5, next to the lot
    // balances of 100 and 10.
    EXPECT_EQ(Itens(d), "501:100:40:" + std::string(30, ' ') + " 502:10:5:" + std::string(30, ' ') + " ");
    // The typed 321 has been replaced by the note's key, so the edit takes a document number but
    // holds a key afterwards.
    EXPECT_EQ(d.edtNFeLote->Value(), 900);

    // A failed lookup keeps the note loaded.
    driver_.ExpectMessage(
        "Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! ", mrOk);
    // Document 324 is note 903, which has quantity left but a CFOP that is not for lot forming.
    Digita(d, d.edtNFeLote, "324");
    EXPECT_EQ(Itens(d), "501:100:40:" + std::string(30, ' ') + " 502:10:5:" + std::string(30, ' ') + " ");

    // Another order clears the lot.
    driver_.ExpectMessage("Atenção! Pedido não localizado. Por favor verifique! ", mrOk);
    // Order 101 is on the load list, but its category does not sell for export by lot, so it is
    // reported as not found.
    Digita(d, d.edtPedido, "101");
    EXPECT_EQ(d.edtNFeLote->Value(), 0);
    EXPECT_EQ(Itens(d), "-");
    EXPECT_FALSE(d.edtNumeroRE->Enabled);
    EXPECT_EQ(d.lblNomeDestinatario->Caption, "");

    driver_.ExpectMessage("Atenção! É necessário informa o Pedido. Por favor verifique! ", mrOk);
    Digita(d, d.edtPedido, "0");
    // The queued message belongs to this click. Leaving the order at 0 shows none by itself, and
    // the search then refuses to open without an order.
    d.btnPesquisaNFeLote->Click();
    d.B_Sair->Click();
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(RemessaFormacaoLoteTest, AnItemTakesAtMostTheLotBalanceAndNeedsAnRe) {
  // The note has 100 of material 501 left. Exactly 100 is accepted, 101 is refused, and 50 fails
  // for want of an RE although the quantity fits. Both refusals bring back the proposed 100.
  struct Caso {
    const char* quantidade;
    const char* re;
    const char* erro;
    const char* resultado;  // the first item afterwards
  } casos[] = {
      {"100", "RE-1", nullptr, "501:100:100:RE-1"},
      {"101", "RE-1", "Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ",
       "501:100:100:"},
      {"50", "", "Atenção! É obrigatório informar o Número RE. Por favor verifique! ", "501:100:100:"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.quantidade);
    Mostra([&](Dialogo& d) {
      EscolheNota(d, 900);
      // Typing in the cell puts the query into edit state, which the direct assignment of the RE
      // on the next line needs.
      d.viewItens->TypeCell(0, d.viewItens->ColumnByFieldName("QTDE_EXPORTADA"), caso.quantidade);
      d.Q_Itens.FieldByName("NUMERO_RE").SetAsString(caso.re);
      if (caso.erro != nullptr) driver_.ExpectMessage(caso.erro, mrOk);
      // A refused Post shows its message and then raises EAbort, which is swallowed here so that
      // the state left behind can be checked. The accepted case passes through without an
      // exception.
      try {
        d.Q_Itens.Post();
      } catch (const EAbort&) {
      }
      // This holds for refused items too: their edit is cancelled, not left open for correction.
      EXPECT_EQ(d.Q_Itens.State(), data::dsBrowse);
      d.Q_Itens.First();
      // Just the beginning is compared, because the RE is followed by the second item and a blank
      // RE reads as a run of spaces.
      EXPECT_EQ(Itens(d).substr(0, std::string(caso.resultado).size()), caso.resultado) << Itens(d);
      d.B_Sair->Click();
    });
  }
}

TEST_F(RemessaFormacaoLoteTest, TheReFillsOnlyItemsWithoutOneAndConfirmingReplacesTheLinks) {
  // An earlier link of item 1000 from note 900 is replaced; one from another note stays.
  db_.Execute(
      "INSERT INTO korva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, "
      "sequencial_item_pedido, codigo_material, quantidade_exportada, numero_re, sequencial_nota_saida) "
      "VALUES (2, 100, 1, 1000, 501, 7, 'ANTIGO', 700)");
  Mostra([&](Dialogo& d) {
    EscolheNota(d, 900);
    // The earlier link of the same item does not count against its own balance.
    EXPECT_EQ(Itens(d).substr(0, 8), "501:100:");
    d.Q_Itens.First();
    d.Q_Itens.Edit();
    d.Q_Itens.FieldByName("QTDE_EXPORTADA").SetAsFloat(60);
    d.Q_Itens.FieldByName("NUMERO_RE").SetAsString("RE-PROPRIO");
    d.Q_Itens.Post();
    // Item 1000 already has its own RE, so leaving this edit fills in item 1001 alone.
    d.TypeText(d.edtNumeroRE, "RE-77");
    d.SetActiveControl(d.viewItens);
    EXPECT_EQ(Itens(d), "501:100:60:RE-PROPRIO 502:10:10:RE-77 ");
    d.B_Confirmar->Click();
    // A successful confirmation closes the dialog, so no click on B_Sair follows.
    EXPECT_FALSE(d.Visible);
  });
  // The link of 7 with RE 'ANTIGO' is gone and 60 stands in its place. The stored note is 700, the
  // outgoing note's key, although the dialog's edit holds 900.
  EXPECT_EQ(Vinculos(), "1000:501:60:RE-PROPRIO:700:100:1 1001:502:10:RE-77:700:100:2 ");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(RemessaFormacaoLoteTest, ConfirmingChecksItsDataAndWritesAllLinksOrNone) {
  Mostra([&](Dialogo& d) {
    // The cases build on one another in the same dialog: first no order, then an order without a
    // note, then a note whose items have no RE. Changing their order would change which message
    // comes first.
    const struct {
      std::function<void()> prepara;
      const char* mensagem;
    } casos[] = {
        {[&] { Digita(d, d.edtPedido, "0"); }, "É obrigatório informar o Pedido."},
        {[&] { Digita(d, d.edtPedido, "100"); }, "É obrigatório informar a NFe Lote."},
        {[&] { EscolheNota(d, 900); }, "É obrigatório informar o Número RE."},
    };
    for (const auto& caso : casos) {
      caso.prepara();
      driver_.ExpectMessage(caso.mensagem, mrOk);
      d.B_Confirmar->Click();
      EXPECT_TRUE(d.Visible);
    }
    // No item has an RE yet, so both receive RE-9. The unique index below then lets the first link
    // in and rejects the second.
    d.TypeText(d.edtNumeroRE, "RE-9");
    d.SetActiveControl(d.viewItens);
    // The second link cannot be written: the first goes back.
    db_.Execute("CREATE UNIQUE INDEX korva_ven.ux_teste ON korva_ven.item_pedido_exportacao (numero_re)");
    // Only the start of the message is fixed, since the database's own error text follows it.
    driver_.ExpectMessageContaining("Falha ao inserir a Remessa Formação Lote. Erro: ", mrOk);
    d.B_Confirmar->Click();
    EXPECT_TRUE(d.Visible);
    d.B_Sair->Click();
  });
  // Neither link remains, although the first insert had succeeded: the links are written in one
  // transaction.
  EXPECT_EQ(Vinculos(), "");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

}  // namespace
}  // namespace korva::test
