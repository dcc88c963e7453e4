// A clerk filling forms in by real keys through the X server on the demo company: an order of two
// items typed only by Tab from box to box (the product, its quantity and its price, each item saved
// as the price is left); a payable's boleto paid by its bar code, typed and left by Tab before
// "&Grava"; an inbound note typed by hand with one item whose ICMS situation "090" stays as typed;
// a money box left by Tab shows its value in its display format; a manual note item's ICMS situation
// typed single-phase renames its captions and moves no box. The rows the forms write are the rows
// the next screen reads.
#include <chrono>
#include <ctime>

#include "desktop_fixture.h"
#include "desktop_input.h"

namespace korva::test {
namespace {

using namespace std::chrono_literals;

class ClerkFormsTest : public DesktopTest {
 protected:
  // Types `text` into the box that has the keyboard and leaves it by Tab; the form's record then
  // says the keyboard went on to `next`.
  std::optional<ScreenRecord> TypeAndTab(const std::string& folder, const std::string& form, const std::string& box,
                                         const std::string& text, const std::string& next, ChildProcess& host) {
    auto at = WaitRecord(folder, form, host, [&](const ScreenRecord& record) { return record.focus == box; });
    if (!at) {
      ADD_FAILURE() << "the keyboard is not in " << box << " but in " << ReadScreenRecord(folder, form)->focus;
      return std::nullopt;
    }
    Type(text);
    PressKeys({"Tab"});
    auto left = WaitRecord(folder, form, host, [&](const ScreenRecord& record) { return record.focus == next; });
    if (!left) ADD_FAILURE() << "Tab from " << box << " went to " << ReadScreenRecord(folder, form)->focus << ", not " << next;
    return left;
  }
  // Clicks the box, selects what it holds and types `text` over it, then leaves it by Tab. A box
  // its form has just moved (a page or panel filled in) is clicked again where it now stands.
  void TypeInto(const std::string& folder, const std::string& form, const std::string& box, const std::string& text,
                ChildProcess& host) {
    bool focused = false;
    for (int vez = 0; vez < 3 && !focused; ++vez) {
      auto record = WaitRecord(folder, form, host, [&](const ScreenRecord& r) { return r.Find(box) != nullptr; });
      ASSERT_TRUE(record.has_value()) << box << " is not shown\n" << host.Output();
      ClickControl(*record->Find(box));
      focused = WaitFor<bool>([&]() -> std::optional<bool> {
                  const auto now = ReadScreenRecord(folder, form);
                  return now && now->focus == box ? std::optional<bool>(true) : std::nullopt;
                }, host, std::chrono::seconds(20)).has_value();
    }
    ASSERT_TRUE(focused) << "a click does not put the keyboard in " << box;
    PressKeys({"ctrl+a"});
    Type(text);
    PressKeys({"Tab"});
    ASSERT_TRUE(WaitRecord(folder, form, host, [&](const ScreenRecord& r) { return r.focus != box; }))
        << "Tab does not leave " << box;
  }
  // Clicks the tab `text` of the page control `pages` on `form` and waits until `control`, on that
  // page, is shown.
  std::optional<ScreenRecord> OpenPage(const std::string& folder, const std::string& form, const std::string& pages,
                                       const std::string& text, const std::string& control, ChildProcess& host) {
    auto record = WaitRecord(folder, form, host);
    if (!record) return std::nullopt;
    for (const RecordedTab& tab : record->tabs)
      if (tab.pages == pages && tab.text == text) ClickAt(tab.screenX + tab.width / 2, tab.screenY + tab.height / 2);
    return WaitRecord(folder, form, host, [&](const ScreenRecord& r) { return r.Find(control) != nullptr; });
  }
  // From a new manual note of Mercado Bom Preço (its customer and category typed), a new item of the
  // demo's chilled rump.
  void NewManualNoteItem(const std::string& folder, ChildProcess& host) {
    auto itens = OpenPage(folder, "TF_Nota_Avulsa_Detalhe", "PageControl1", "Itens", "b_add_item", host);
    ASSERT_TRUE(itens.has_value()) << host.Output();
    ClickControl(*itens->Find("b_add_item"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(folder, "TF_Nota_Avulsa_Detalhe_Item", "DBEdit9", "1002", host));
  }
};

TEST_F(ClerkFormsTest, AnOrderOfTwoItemsIsTypedOnlyByTab) {
  const std::string folder = ScreensFolder("clerk_order_by_tab");
  ChildProcess host(ShowCommand("faturel", "ex_digitacao_pedido", folder, {"--modal"}));
  auto lista = WaitRecord(folder, "TF_DigitacaoPedido", host);
  ASSERT_TRUE(lista.has_value()) << host.Output();
  ClickControl(*lista->Find("B_Novo"));
  const std::string pedido = "TF_DigitacaoPedidoDetalhe", item = "TF_DigitacaoPedidoDetalheProduto";
  // The agent, the customer (whose price table, payment terms and category come with it), the
  // collection species: its exit opens the first item.
  ASSERT_TRUE(TypeAndTab(folder, pedido, "DBEdit1", "50", "DBEdit4", host));
  ASSERT_TRUE(TypeAndTab(folder, pedido, "DBEdit4", "11", "DBEdit11", host));
  Type("1");
  PressKeys({"Tab"});
  ASSERT_TRUE(WaitRecord(folder, item, host, [](const ScreenRecord& r) { return r.focus == "Codigo_Produto"; }))
      << host.Output();
  // Each item: product, quantity, price; leaving the price saves it and starts the next.
  for (const auto& [produto, quantidade, preco] : {std::tuple{"1002", "10", "45"}, std::tuple{"1001", "5", "70"}}) {
    ASSERT_TRUE(TypeAndTab(folder, item, "Codigo_Produto", produto, "DBEdit2", host));
    ASSERT_TRUE(TypeAndTab(folder, item, "DBEdit2", quantidade, "DBEdit3", host));
    ASSERT_TRUE(TypeAndTab(folder, item, "DBEdit3", preco, "Codigo_Produto", host));
  }
  auto vazio = WaitRecord(folder, item, host, [](const ScreenRecord& r) { return r.Find("Codigo_Produto")->model.empty(); });
  ASSERT_TRUE(vazio.has_value()) << host.Output();
  ClickControl(*vazio->Find("B_Sair"));
  ASSERT_TRUE(WaitGone("^Detalhe Itens$", host)) << host.Output();
  auto cheio = WaitRecord(folder, pedido, host, [](const ScreenRecord& r) {
    return r.Find("cxGridItens")->model.rfind("2 row(s)", 0) == 0;
  });
  ASSERT_TRUE(cheio.has_value()) << ReadScreenRecord(folder, pedido)->Find("cxGridItens")->model;
  ClickControl(*cheio->Find("B_Grava"));
  Answer(folder, "Fechar o pedido?", "&Sim", host);
  ASSERT_TRUE(WaitGone("^Detalhe Pedido$", host)) << host.Output();
  auto volta = WaitRecord(folder, "TF_DigitacaoPedido", host);
  ASSERT_TRUE(volta.has_value()) << host.Output();
  ClickControl(*volta->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();

  const std::string novo = "(SELECT MAX(sequencial_pedido) FROM korva_ven.pedido)";
  EXPECT_EQ(Sql("SELECT codigo_cliente, codigo_representante FROM korva_ven.pedido WHERE sequencial_pedido = " + novo),
            "11\t5\n");
  EXPECT_EQ(Sql("SELECT p.codigo_produto, i.quantidade, i.valor_unitario FROM korva_ven.item_pedido i "
                "JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
                "WHERE i.sequencial_pedido = " + novo + " ORDER BY i.sequencial_item_pedido"),
            "1002\t10\t45\n1001\t5\t70\n");
}

TEST_F(ClerkFormsTest, APayablesBarCodeTypedAndLeftByTabIsSavedByGrava) {
  Sql("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
      "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, "
      "data_vencimento, valor, codigo_indice, usuario_criacao, situacao_aprovacao, valor_carteira) VALUES (900, 1, 1, "
      "61, 'NF-900', 1, 'D', TRUNC(SYSDATE), TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, 500, 1, USER, 'N', 500)");
  const std::string folder = ScreensFolder("clerk_payable_bar_code");
  ChildProcess host(ShowCommand("faturel", "ex_titulo_pagar", folder, {"--modal"}));
  auto lista = WaitRecord(folder, "TF_Titulo_Pagar", host, [](const ScreenRecord& r) { return !r.rows.empty(); });
  ASSERT_TRUE(lista.has_value()) << host.Output();
  const RecordedRow& titulo = lista->rows.front();
  ClickAt(titulo.screenX + titulo.width / 2, titulo.screenY + titulo.height / 2);
  ClickControl(*lista->Find("B_Altera"));
  auto modalidades =
      OpenPage(folder, "TF_Titulo_Pagar_Detalhe", "PageControl1", "Modalidade Pagamento", "b_AdicionaModalidade", host);
  ASSERT_TRUE(modalidades.has_value()) << host.Output();
  ClickControl(*modalidades->Find("b_AdicionaModalidade"));
  const std::string modalidade = "TF_Titulo_Pagar_Detalhe_Modalidade";
  // The paying bank, then the kind picked by its first word on the keyboard.
  ASSERT_TRUE(TypeAndTab(folder, modalidade, "DBEdit2", "1", "PageControl1", host));
  PressKeys({"Tab"});
  ASSERT_TRUE(WaitRecord(folder, modalidade, host, [](const ScreenRecord& r) { return r.focus == "dbFormaLancamento"; }));
  Type("Pagamento");
  // The list passes through the items the first letters find: what the word chose is what it
  // holds once the keyboard has left it, every letter before the Tab handled.
  PressKeys({"Tab"});
  auto escolhida =
      WaitRecord(folder, modalidade, host, [](const ScreenRecord& r) { return r.focus != "dbFormaLancamento"; });
  ASSERT_TRUE(escolhida.has_value()) << "Tab does not leave dbFormaLancamento";
  ASSERT_EQ(escolhida->Find("dbFormaLancamento")->model, "Pagamento de Títulos de outros Bancos");
  ASSERT_NO_FATAL_FAILURE(TypeInto(folder, modalidade, "dbtTipoCodBarBB", "1", host));
  // The boleto's bar code of 500,00 (factor 1500), left by Tab: its fields are split into the row.
  ASSERT_NO_FATAL_FAILURE(
      TypeInto(folder, modalidade, "edtCodBarBB", "00191150000000500000000001234567000000001117", host));
  auto lida = WaitRecord(folder, modalidade, host, [](const ScreenRecord& r) {
    return r.Find("DBCtrlGrid3")->model.rfind("6 row(s)", 0) == 0;
  });
  ASSERT_TRUE(lida.has_value()) << ReadScreenRecord(folder, modalidade)->Find("DBCtrlGrid3")->model;
  ClickControl(*lida->Find("B_Grava"));
  ASSERT_TRUE(WaitGone("^Modalidade de Pagamento$", host)) << host.Output();
  auto gravada = WaitRecord(folder, "TF_Titulo_Pagar_Detalhe", host, [](const ScreenRecord& r) {
    return r.Find("DBGrid3") != nullptr && r.Find("DBGrid3")->model.rfind("1 row(s)", 0) == 0;
  });
  ASSERT_TRUE(gravada.has_value()) << host.Output();
  ClickControl(*gravada->Find("B_Grava"));
  ASSERT_TRUE(WaitGone("^Título Pagar Detalhe$", host)) << host.Output();
  auto volta = WaitRecord(folder, "TF_Titulo_Pagar", host);
  ASSERT_TRUE(volta.has_value()) << host.Output();
  ClickControl(*volta->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();

  EXPECT_EQ(Sql("SELECT modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, id_tipo_codbar, "
                "codigo_banco, moeda, fator_vencimento, valor_documento, campo_livre "
                "FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 900"),
            "31\tPagamento de Títulos de outros Bancos\t1\t1\t001\t9\t1500\t500\t0000001234567000000001117\n");
}

TEST_F(ClerkFormsTest, AnInboundNoteTypedByHandWithOneItemIsSaved) {
  const std::string folder = ScreensFolder("clerk_inbound_note");
  ChildProcess host(ShowCommand("faturel", "ex_nota_entrada", folder, {"--modal"}));
  auto lista = WaitRecord(folder, "TF_Nota_Entrada_Novo", host);
  ASSERT_TRUE(lista.has_value()) << host.Output();
  ClickControl(*lista->Find("B_Novo"));
  const std::string nota = "TF_Nota_Entrada_Detalhe_Novo", item = "TF_Nota_Entrada_Detalhe_Item_Novo";
  // The category of use and consumption; its exit asks for the party by its CNPJ, which finds the
  // packaging maker; the number; the emission of today; the products' total.
  ASSERT_TRUE(TypeAndTab(folder, nota, "DBEdit28", "2", "DBEdtCNPJPessoa", host));
  ASSERT_TRUE(TypeAndTab(folder, nota, "DBEdtCNPJPessoa", "88999000000198", "DBEditNotaEntrada", host));
  ASSERT_TRUE(TypeAndTab(folder, nota, "DBEditNotaEntrada", "1534", "DBEditEspecie", host));
  char hoje[16];
  const std::time_t agora = std::time(nullptr);
  std::tm dia{};
  localtime_r(&agora, &dia);
  std::strftime(hoje, sizeof hoje, "%d/%m/%Y", &dia);
  ASSERT_NO_FATAL_FAILURE(TypeInto(folder, nota, "dbDataEmissao", hoje, host));
  ASSERT_NO_FATAL_FAILURE(TypeInto(folder, nota, "DBEdit7", "450", host));
  auto digitada = WaitRecord(folder, nota, host, [](const ScreenRecord& r) {
    return r.Find("DBText1") != nullptr && r.Find("DBText1")->model == "Embalagens Noroeste Ltda";
  });
  ASSERT_TRUE(digitada.has_value()) << host.Output();
  ClickControl(*digitada->Find("b_AdicionaItem"));
  ASSERT_TRUE(WaitRecord(folder, item, host, [](const ScreenRecord& r) { return r.focus == "CODIGO_MATERIAL"; }))
      << host.Output();
  // A material of the warehouse, bought for resale, its ICMS situation "090", 1000 at 0,45.
  for (const auto& [box, text] : {std::pair{"CODIGO_MATERIAL", "202"}, std::pair{"CODIGO_ALMOXARIFADO", "1"},
                                  std::pair{"DBEdit18", "1102"}, std::pair{"DBEdit20", "090"},
                                  std::pair{"DBEdit3", "0,45"}, std::pair{"DBEdit13", "1000"}})
    ASSERT_NO_FATAL_FAILURE(TypeInto(folder, item, box, text, host));
  auto valores = WaitRecord(folder, item, host, [](const ScreenRecord& r) {
    return r.Find("DBEdit14")->shown == "450,00" && r.Find("DBEdit20")->shown == "090";
  });
  ASSERT_TRUE(valores.has_value()) << "CST " << ReadScreenRecord(folder, item)->Find("DBEdit20")->shown << ", value "
                                   << ReadScreenRecord(folder, item)->Find("DBEdit14")->shown;
  EXPECT_EQ(valores->Find("DESCRICAO_NATUREZA_OPERACAO")->shown, "COMPRA PARA COMERCIALIZACAO");
  ASSERT_TRUE(OpenPage(folder, item, "PageControl4", "IPI", "DBEdit38", host));
  ASSERT_NO_FATAL_FAILURE(TypeInto(folder, item, "DBEdit38", "03", host));
  ClickControl(*ReadScreenRecord(folder, item)->Find("B_Grava"));
  ASSERT_TRUE(WaitGone("^Detalhes Item Entrada$", host)) << host.Output();
  auto comItem = WaitRecord(folder, nota, host, [](const ScreenRecord& r) {
    return r.Find("view_Itens")->model.rfind("1 row(s)", 0) == 0;
  });
  ASSERT_TRUE(comItem.has_value()) << host.Output();
  ClickControl(*comItem->Find("B_Grava"));
  // The note is saved; its figures are checked as it is saved and again as it is closed, and each
  // time the divergences they raise are listed the clerk leaves the list (it may come back before
  // a poll sees it gone), until the detail asks whether to leave a note still divergent.
  const auto shown = [](const char* title) {
    return RunProcess({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", title}).exitCode == 0;
  };
  for (int vez = 0;; ++vez) {
    ASSERT_LT(vez, 4) << "the divergences' list does not let the clerk go";
    const auto divergencias = WaitFor<bool>([&]() -> std::optional<bool> {
      if (shown("^Detalhes Divergências$")) return true;
      if (shown("^Confirmação$")) return false;
      return std::nullopt;
    }, host);
    ASSERT_TRUE(divergencias.has_value()) << host.Output();
    if (!*divergencias) break;
    auto lista = WaitRecord(folder, "TF_Consulta_Divergencia_Detalhe_Novo", host);
    ASSERT_TRUE(lista.has_value()) << host.Output();
    ClickControl(*lista->Find("B_Sair"));
    host.WaitForOutput("\x01", 1s);  // the list closes, and the next check may show it again
  }
  Answer(folder, "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", "&Sim", host);
  ASSERT_TRUE(WaitGone("^Detalhes Nota Entrada$", host)) << host.Output();
  auto volta = WaitRecord(folder, "TF_Nota_Entrada_Novo", host);
  ASSERT_TRUE(volta.has_value()) << host.Output();
  ClickControl(*volta->Find("B_Sair"));
  ASSERT_EQ(host.Wait(kDesktopDeadline), 0) << host.Output();

  EXPECT_EQ(Sql("SELECT n.codigo_fornecedor, n.sequencial_categoria_entrada, n.total_produtos, i.codigo_material, "
                "i.codigo_natureza_operacao, i.codigo_situacao_tributaria, i.quantidade, i.valor_total "
                "FROM korva_mat.nota_entrada n JOIN korva_mat.item_entrada i "
                "ON i.sequencial_nota_entrada = n.sequencial_nota_entrada WHERE n.nota_entrada = 1534"),
            "62\t2\t450\t202\t1102\t90\t1000\t450\n");
}

// A money box typed and left by Tab shows its value in its display format at once, on the
// payables' detail, the inbound note's and the manual note's item, as the record keeps it.
TEST_F(ClerkFormsTest, AMoneyBoxLeftByTabShowsItsValueInItsDisplayFormat) {
  struct Caso {
    const char* nome;
    const char* entry;
    const char* lista;
    std::vector<std::pair<std::string, std::string>> antes;  // (form, box) typed before, and the text
    std::vector<std::string> antesTextos;
    std::string form, caixa, digitado, mostrado;
  };
  const Caso casos[] = {
      {"payables", "ex_titulo_pagar", "TF_Titulo_Pagar", {}, {}, "TF_Titulo_Pagar_Detalhe", "DBEdit7", "600", "600,00"},
      {"inbound", "ex_nota_entrada", "TF_Nota_Entrada_Novo", {}, {}, "TF_Nota_Entrada_Detalhe_Novo", "DBEdit7", "450",
       "450,00"},
      {"manual note item", "ex_nota_avulsa", "TF_Nota_Avulsa",
       {{"TF_Nota_Avulsa_Detalhe", "DBEdit1"}, {"TF_Nota_Avulsa_Detalhe", "DBEdit17"}}, {"11", "2"},
       // The unit price of a manual note's item displays eight decimals.
       "TF_Nota_Avulsa_Detalhe_Item", "DBEdit3", "69,9", "69,90000000"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const std::string folder = ScreensFolder(std::string("clerk_money_box/") + caso.entry);
    ChildProcess host(ShowCommand("faturel", caso.entry, folder, {"--modal"}));
    auto lista = WaitRecord(folder, caso.lista, host);
    ASSERT_TRUE(lista.has_value()) << host.Output();
    ClickControl(*lista->Find("B_Novo"));
    for (size_t i = 0; i < caso.antes.size(); ++i)
      ASSERT_NO_FATAL_FAILURE(TypeInto(folder, caso.antes[i].first, caso.antes[i].second, caso.antesTextos[i], host));
    if (caso.form == "TF_Nota_Avulsa_Detalhe_Item") {
      ASSERT_NO_FATAL_FAILURE(NewManualNoteItem(folder, host));
    }
    ASSERT_NO_FATAL_FAILURE(TypeInto(folder, caso.form, caso.caixa, caso.digitado, host));
    auto deixada = WaitRecord(folder, caso.form, host, [&](const ScreenRecord& r) {
      return r.Find(caso.caixa) != nullptr && r.Find(caso.caixa)->shown == caso.mostrado;
    });
    ASSERT_TRUE(deixada.has_value()) << caso.caixa << " shows \"" << ReadScreenRecord(folder, caso.form)->Find(caso.caixa)->shown
                                     << "\"";
    // Nothing of the case is kept: the screens are left as they stand.
    host.Terminate();
  }
}

// A manual note's item given a single-phase ICMS situation on the keyboard: the rate, the base and
// the value take their other captions, and no box of the page moves.
TEST_F(ClerkFormsTest, ASinglePhaseSituationTypedOnTheManualNoteItemMovesNoBox) {
  Sql("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
      "VALUES (61, 'COBRADO ANTERIORMENTE POR ICMS MONOFÁSICO', 1)");
  const std::string folder = ScreensFolder("clerk_single_phase_icms");
  const std::string item = "TF_Nota_Avulsa_Detalhe_Item";
  ChildProcess host(ShowCommand("faturel", "ex_nota_avulsa", folder, {"--modal"}));
  auto lista = WaitRecord(folder, "TF_Nota_Avulsa", host);
  ASSERT_TRUE(lista.has_value()) << host.Output();
  ClickControl(*lista->Find("B_Novo"));
  ASSERT_NO_FATAL_FAILURE(TypeInto(folder, "TF_Nota_Avulsa_Detalhe", "DBEdit1", "11", host));
  ASSERT_NO_FATAL_FAILURE(TypeInto(folder, "TF_Nota_Avulsa_Detalhe", "DBEdit17", "2", host));
  ASSERT_NO_FATAL_FAILURE(NewManualNoteItem(folder, host));
  ASSERT_NO_FATAL_FAILURE(TypeInto(folder, item, "DBEdit25", "000", host));
  const auto shows = [](const char* name, const char* text) {
    return [name, text](const ScreenRecord& r) { return r.Find(name) != nullptr && r.Find(name)->shown == text; };
  };
  auto tributado = WaitRecord(folder, item, host, shows("Label90", "Base Cálculo"));
  ASSERT_TRUE(tributado.has_value()) << host.Output();
  ASSERT_NO_FATAL_FAILURE(TypeInto(folder, item, "DBEdit25", "061", host));
  auto monofasico = WaitRecord(folder, item, host, shows("Label90", "Base ICMS Monofásico"));
  ASSERT_TRUE(monofasico.has_value()) << ReadScreenRecord(folder, item)->Find("Label90")->shown;
  for (const auto& [name, text] : {std::pair{"Label11", "Valor ad rem"}, std::pair{"Label84", "Valor ICMS"}})
    EXPECT_EQ(monofasico->Find(name)->shown, text) << name;
  for (const RecordedControl& control : monofasico->controls) {
    const RecordedControl* was = tributado->Find(control.name);
    if (was == nullptr) continue;
    EXPECT_EQ(std::pair(control.left, control.top), std::pair(was->left, was->top)) << control.name << " moved";
  }
  // Nothing of the item is kept: the screens are left as they stand.
  host.Terminate();
}

}  // namespace
}  // namespace korva::test
