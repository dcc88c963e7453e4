// The storage return file of a load list shipped from a warehouse: its lines read by the
// warehouse's layout, the import on the detail form's "Expedição Armazém" tab (checked and
// applied by the server's stand-in), its undoing, and the boxes' details dialog.
#include <fstream>

#include "detalhe_romaneio_fixture.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio_remessa.h"
#include "invoicing/detalhe_romaneio/remessa_armazenagem.h"
#include "platform/base/format.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using invoicing::CampoLayoutRetorno;
using invoicing::LayoutRetornoArmazenagem;
using invoicing::LeLinhaRemessa;
using invoicing::TF_Faturamento_Detalhe_Romaneio_Remessa;

constexpr const char* kSucesso = "Arquivo Importado com Sucesso! ";
constexpr const char* kInconsistente = "O Arquivo possui inconsistências. Por favor, verifique! ";

// Order (6), product (6), units (4), weight (8), bar code (10): 34 characters.
const std::vector<CampoLayoutRetorno> kCampos = {{"SEQUENCIAL_PEDIDO", 1, 6},
                                                 {"CODIGO_PRODUTO", 7, 6},
                                                 {"QUANTIDADE", 13, 4},
                                                 {"PESO", 17, 8},
                                                 {"CODIGO_BARRA", 25, 10}};

// Each value is padded with blanks or cut to its field's width, so 6 + 6 + 4 + 8 + 10 gives a line
// of 34 characters whatever the arguments. The widths repeat those of kCampos and have to change
// together with them.
std::string Linha(const std::string& pedido, const std::string& produto, const std::string& quantidade,
                  const std::string& peso, const std::string& barras) {
  auto campo = [](std::string texto, size_t tamanho) {
    // The resize works both ways: "2" becomes "2" and three blanks in the units field, while a
    // text longer than its field loses its tail without notice.
    texto.resize(tamanho, ' ');
    return texto;
  };
  return campo(pedido, 6) + campo(produto, 6) + campo(quantidade, 4) + campo(peso, 8) + campo(barras, 10);
}

TEST(LinhaRemessaTest, FieldsAreReadByTheLayoutWithAPointAsDecimalSeparator) {
  // With a comma as the program's decimal separator, reading "12.5" as 12.5 further down shows
  // that the file's point does not depend on the general format settings.
  ASSERT_EQ(ModuleFormatSettings().DecimalSeparator, ',');
  const LayoutRetornoArmazenagem layout(kCampos);
  EXPECT_EQ(layout.TamanhoLinha(), 34);
  const auto lida = LeLinhaRemessa(layout, Linha("000100", "000123", "2", "12.5", "CX-1"));
  EXPECT_EQ(lida.sequencialPedido.AsDouble(), 100);
  EXPECT_EQ(lida.pedidoTexto.AsString(), "000100");
  // The product loses its leading zeros ("000123" gives "123"), which lets it match the code in
  // the product table, while pedidoTexto above keeps the order as it was written.
  EXPECT_EQ(lida.codigoProduto.AsString(), "123");
  EXPECT_EQ(lida.quantidade, 2);
  EXPECT_EQ(lida.peso, 12.5);
  EXPECT_EQ(lida.codigoBarras.AsString(), "CX-1");
  EXPECT_TRUE(lida.unidade.IsNull());  // not in the layout

  // Units and weight that are not numbers count 0; without a units field each line is one unit.
  EXPECT_EQ(LeLinhaRemessa(layout, Linha("100", "123", "x", "1,5", "")).quantidade, 0);
  // The comma is no decimal separator in the file, so "1,5" counts as no number and gives 0, not
  // 1.5 or 15.
  EXPECT_EQ(LeLinhaRemessa(layout, Linha("100", "123", "x", "1,5", "")).peso, 0);
  // This layout ends at column 12. The "7" that Linha puts in column 13 is therefore not looked
  // at, and the quantity comes out as 1.
  const LayoutRetornoArmazenagem semQuantidade({{"SEQUENCIAL_PEDIDO", 1, 6}, {"CODIGO_PRODUTO", 7, 6}});
  EXPECT_EQ(LeLinhaRemessa(semQuantidade, Linha("100", "123", "7", "", "")).quantidade, 1);
  // An order or product that is not a number stops the reading.
  EXPECT_THROW(LeLinhaRemessa(layout, Linha("ABC", "123", "1", "1", "")), EConvertError);
  // An empty product reaches the reader as six blanks, and these are refused like letters, not
  // taken as 0.
  EXPECT_THROW(LeLinhaRemessa(layout, Linha("100", "", "1", "1", "")), EConvertError);
}

// Load list 10 ships from warehouse 3 (layout 9 above) with return note 700; its orders 100 and
// 101 each have an item of product 123 (10 units, 3 shipped before the file) and order 101 also
// one of product 456 (4 kg).
class RemessaArmazenagemTest : public DetalheRomaneioFixture {
 protected:
  // The base fixture's constructor has already run here, so the updates below adapt rows that it
  // left. Those without a WHERE touch every row of their table.
  RemessaArmazenagemTest() {
    Execute("UPDATE korva_ven.romaneio SET local_expedicao = 'A', id_armazem_exportacao = 3, "
            "sequencial_nota_entrada = 700");
    Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, ativa) VALUES (33, 'Armazém Porto', 1)");
    // The import finds its layout through a chain of keys: load list to warehouse 3, warehouse to
    // layout 9, layout to record 90, and record to its fields. A break in the chain leaves the
    // import without a layout.
    Execute("INSERT INTO korva_ven.armazem_exportacao (id_armazem_exportacao, nome, id_entidade, "
            "id_layout_integracao_ret_fat) VALUES (3, 'Porto', 33, 9)");
    Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (33, 'Porto', 33)");
    Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
            "nota_entrada) VALUES (700, 1, 33, 4321)");
    Execute("INSERT INTO korva_ven.layout_imp_registro (id_layout_imp_registro, id_layout_imp) VALUES (90, 9)");
    int id = 0;
    // The stored layout is filled from kCampos, the same table the line tests use. The first row
    // becomes (1, 90, 'SEQUENCIAL_PEDIDO', 1, 6).
    for (const CampoLayoutRetorno& campo : kCampos)
      Execute("INSERT INTO korva_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, "
              "posicao_inicial, tamanho) VALUES (" + std::to_string(++id) + ", 90, '" + campo.nome + "', " +
              std::to_string(campo.posicaoInicial) + ", " + std::to_string(campo.tamanho) + ")");
    Execute("UPDATE korva_ven.produto SET codigo_produto = '123' WHERE sequencial_produto = 1");
    // This has to run before item 9001 is inserted: the update covers the whole table and would
    // turn that item's 'K' into 'U'.
    Execute("UPDATE korva_ven.item_pedido SET tipo_unidade_medida = 'U'");
    Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (2, '456', 'ALCATRA')");
    Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade, tipo_unidade_medida, modo_embarque) VALUES (9001, 101, 2, 4, 'K', 'B')");
  }

  // The counter gives each file of a test its own name. The stream closes when the function
  // returns, so the file is complete before the caller can import it.
  std::string Arquivo(const std::vector<std::string>& linhas) {
    const std::string caminho = dir_.File("retorno" + std::to_string(++arquivos_) + ".txt");
    // Binary mode keeps "\r\n" as exactly two bytes on any platform. A full line then takes 34 + 2
    // = 36 bytes, which the checks on the stored file count on.
    std::ofstream arquivo(caminho, std::ios::binary);
    for (const std::string& linha : linhas) arquivo << linha << "\r\n";
    return caminho;
  }
  // Imports the file on the storage tab of the detail form, answering `mensagem`.
  void Importa(Detalhe& d, const std::string& caminho, const char* mensagem) {
    d.PageControl1->SelectPage(d.TabExpedicaoArmazem);
    // The answers are queued before the click, because the file dialog and the message come up
    // while Click is still running.
    driver_.ExpectOpenFile(caminho);
    // A null `mensagem` means that no message box is expected, as when the import ends in an
    // exception.
    if (mensagem != nullptr) driver_.ExpectMessage(mensagem, mrOk);
    d.B_importar->Click();
  }
  // Sorting by key makes the expected texts check the order in which the inconsistencies were
  // written as well as their wording. Without any rows the result is "".
  std::string Divergencias() {
    data::Query q;
    q.SQL.SetText("SELECT tipo || ' ' || descricao linha FROM korva_ven.romaneio_divergencia "
                  "WHERE sequencial_romaneio = 10 ORDER BY id_romaneio_divergencia");
    q.Open();
    std::string linhas;
    for (; !q.Eof(); q.Next()) linhas += q.FieldByName("LINHA").AsString() + "\n";
    return linhas;
  }
  std::string Itens() {
    data::Query q;
    // NVL shows a missing quantity or weight as 0, so an item never shipped and one reset to zero
    // read alike.
    q.SQL.SetText("SELECT sequencial_pedido || ':' || NVL(quantidade_expedido, 0) || ':' || NVL(quantidade_peso, 0) "
                  "linha FROM korva_ven.item_pedido ORDER BY sequencial_item_pedido");
    q.Open();
    std::string linhas;
    for (; !q.Eof(); q.Next()) linhas += q.FieldByName("LINHA").AsString() + " ";
    return linhas;
  }

  TempDir dir_;
  int arquivos_ = 0;
};

TEST_F(RemessaArmazenagemTest, AFileWithoutMandatoryInconsistenciesIsAppliedAndCanBeUndone) {
  // Order 100 gets 2 + 1 = 3 of its 10 units and order 101 all 10 of product 123, while product
  // 456 is left out. This gives one alert for the shortfall and one for the absent item.
  const std::string caminho = Arquivo({Linha("100", "000123", "2", "12.5", "A1"), Linha("100", "123", "1", "7.25", "A2"),
                                       Linha("101", "123", "10", "100", "B1")});
  AbreFechamento([&](Detalhe& d) {
    Importa(d, caminho, kSucesso);
    EXPECT_EQ(d.B_importar->Caption, "Desfazer &Importar");
    // The return note is locked while a file is imported and opens again once the import is
    // undone.
    EXPECT_FALSE(d.DBEditNotaRetorno->Enabled);
    // Alerts only: the file is applied and its boxes may be looked at right away.
    EXPECT_TRUE(d.tbsInconsistencias->TabVisible);
    EXPECT_TRUE(d.B_Detalhes->Enabled);
    EXPECT_EQ(d.cxGridInconsistencias->RecordCount(), 2);

    // The handler is registered ahead of the click on B_Detalhes, since it plays the dialog from
    // inside that click.
    driver_.OnShowModal<TF_Faturamento_Detalhe_Romaneio_Remessa>([](TF_Faturamento_Detalhe_Romaneio_Remessa& f) {
      EXPECT_EQ(f.Caption, "Detalhes Pedidos Remessa Armazenagem");
      EXPECT_EQ(f.Q_Caixas.RecordCount(), 3);
      EXPECT_EQ(f.DBText_PesoTotal->DisplayText(), "119,750");
      EXPECT_EQ(f.DBText_QuantidadeUnidade->DisplayText(), "13");
      // The average is the weight over the units: 12.5 + 7.25 + 100 = 119.75, divided by 2 + 1 +
      // 10 = 13, gives 9.2115, shown with three decimals.
      EXPECT_EQ(f.DBText_MediaPesoUnidade->DisplayText(), "9,212");
      TGridView* grade = f.viewCaixas;
      EXPECT_EQ(grade->FooterSummaryText(grade->ColumnByFieldName("PESO")), "119,750");
      // The footer of this column shows 3, the number of boxes, and not the 13 units displayed
      // above.
      EXPECT_EQ(grade->FooterSummaryText(grade->ColumnByFieldName("QUANTIDADE")), "3");
      // Orders 100 and 101, each with product 123, all expanded: 4 group rows and 3 boxes.
      EXPECT_EQ(grade->RowCount(), 7);
      f.B_Sair->Click();
    });
    d.B_Detalhes->Click();
  });
  // Three lines, the totals per product and order, and the item missing from the file at the end.
  EXPECT_EQ(Divergencias(),
            "A Pedido 100, produto 123: expedido 3 de 10 pedido(s).\n"
            "A Pedido 101, produto 456: não consta no arquivo.\n");
  // The file's units replace the earlier ones instead of adding to them: order 101 ends at 10, not
  // 13. The weight of order 100 is 12.5 + 7.25 = 19.75.
  EXPECT_EQ(Itens(), "100:3:19,75 101:10:100 101:0:0 ");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote WHERE sequencial_romaneio_remessa = 10"), 3);
  const Bytes arquivo = Romaneio10("arquivo_importado").AsBytes();
  EXPECT_EQ(std::string(arquivo.begin(), arquivo.end()).substr(0, 36), Linha("100", "000123", "2", "12.5", "A1") + "\r\n");
  EXPECT_EQ(arquivo.size(), 3u * 36);

  // Derived again when the form opens: listed inconsistencies keep the details closed.
  AbreFechamento([&](Detalhe& d) {
    EXPECT_EQ(d.B_importar->Caption, "Desfazer &Importar");
    EXPECT_FALSE(d.B_Detalhes->Enabled);
    d.PageControl1->SelectPage(d.TabExpedicaoArmazem);
    // The same button imports and undoes, depending on whether the load list holds a file. Undoing
    // asks for no confirmation here.
    d.B_importar->Click();
    EXPECT_EQ(d.B_importar->Caption, "&Importar");
    EXPECT_TRUE(d.DBEditNotaRetorno->Enabled);
    EXPECT_FALSE(d.tbsInconsistencias->TabVisible);
  });
  EXPECT_TRUE(Romaneio10("arquivo_importado").IsNull());
  EXPECT_EQ(Divergencias(), "");
  // Undoing leaves the shipped units at 0 and does not bring back the 3 from before the import.
  EXPECT_EQ(Itens(), "100:0:0 101:0:0 101:0:0 ");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote"), 0);
}

TEST_F(RemessaArmazenagemTest, MandatoryInconsistenciesKeepTheFileFromBeingApplied) {
  const std::string caminho = Arquivo({Linha("100", "123", "2", "12.5", "A1"), Linha("999", "123", "1", "1", "A2"),
                                       Linha("101", "789", "1", "1", "A1"), "100   123   1   1"});
  AbreFechamento([&](Detalhe& d) {
    Importa(d, caminho, kInconsistente);
    EXPECT_EQ(d.B_importar->Caption, "Desfazer &Importar");
    EXPECT_FALSE(d.B_Detalhes->Enabled);
    EXPECT_TRUE(d.tbsInconsistencias->TabVisible);
    EXPECT_FALSE(d.SpeedButton1->Enabled);
  });
  EXPECT_EQ(Divergencias(),
            "O Linha 2: o pedido 999 não pertence ao romaneio.\n"
            "O Linha 3: o produto 789 não consta no pedido 101.\n"
            "O Linha 3: o código de barras A1 está repetido no arquivo.\n"
            "O Linha 4: a linha tem 17 caracteres e o layout 34.\n"
            "A Pedido 100, produto 123: expedido 3 de 10 pedido(s).\n"
            "A Pedido 101, produto 123: não consta no arquivo.\n"
            "A Pedido 101, produto 456: não consta no arquivo.\n");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.item_pedido_lote"), 0);
  // The refused file is still stored with the load list, which is why the button offers to undo
  // although no box was written.
  EXPECT_FALSE(Romaneio10("arquivo_importado").IsNull());
}

TEST_F(RemessaArmazenagemTest, WhatStopsAnImportBeforeOrWhileItRuns) {
  AbreFechamento([&](Detalhe& d) {
    d.PageControl1->SelectPage(d.TabExpedicaoArmazem);
    // The file dialog cancelled: nothing changes.
    driver_.ExpectFileDialog(FileDialogKind::Open, {});
    d.B_importar->Click();
    EXPECT_EQ(d.B_importar->Caption, "&Importar");
  });
  EXPECT_TRUE(Romaneio10("arquivo_importado").IsNull());

  Execute("UPDATE korva_ven.armazem_exportacao SET id_layout_integracao_ret_fat = NULL");
  AbreFechamento([&](Detalhe& d) {
    d.PageControl1->SelectPage(d.TabExpedicaoArmazem);
    driver_.ExpectMessage(
        "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! ", mrOk);
    d.B_importar->Click();
  });
  // The layout is still missing at this point, yet the message is now about the return note, so
  // the note is checked ahead of the layout.
  Execute("UPDATE korva_ven.romaneio SET sequencial_nota_entrada = NULL");
  AbreFechamento([&](Detalhe& d) {
    d.PageControl1->SelectPage(d.TabExpedicaoArmazem);
    driver_.ExpectMessage("É necessário informar a Nota de Retorno! ", mrOk);
    d.B_importar->Click();
  });

  // A line whose order is not a number: everything is undone and the user undoes before retrying.
  Execute("UPDATE korva_ven.romaneio SET sequencial_nota_entrada = 700");
  Execute("UPDATE korva_ven.armazem_exportacao SET id_layout_integracao_ret_fat = 9");
  // The first line is valid, so the failure comes when part of the file has already been read.
  const std::string caminho = Arquivo({Linha("100", "123", "2", "12.5", "A1"), Linha("X10", "123", "1", "1", "A2")});
  aceitaErros_ = true;
  AbreFechamento([&](Detalhe& d) {
    Importa(d, caminho, nullptr);
    EXPECT_EQ(d.B_importar->Caption, "Desfazer &Importar");
    EXPECT_FALSE(d.B_Detalhes->Enabled);
    EXPECT_FALSE(d.DBEditNotaRetorno->Enabled);
    // The failed import leaves the load list in edit state with the button on undo. A second click
    // is what brings the form back to "&Importar".
    EXPECT_TRUE(data::dsEdit == d.Romaneio().State());
    d.B_importar->Click();
    EXPECT_EQ(d.B_importar->Caption, "&Importar");
  });
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_NE(erros_.messages.front().find("X10"), std::string::npos) << erros_.messages.front();
  EXPECT_TRUE(Romaneio10("arquivo_importado").IsNull());
  EXPECT_EQ(Divergencias(), "");
}

}  // namespace
}  // namespace korva::test
