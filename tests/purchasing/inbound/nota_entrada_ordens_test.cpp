// The orders an inbound invoice delivers: purchase orders linked through the order dialog (with
// the items the server writes and the header totals taken from the orders), the checks before a
// link is written, the order search, and the animal and fuel orders.
#include "nota_entrada_fixture.h"

#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_ordem_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Ordem_Novo;

// Expected twice in one test, on the add button and again when a link's order is changed, so both
// refusals have to show this same text.
constexpr const char* kVariasOrdens =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra "
    "para a mesma nota fiscal. Por favor verifique.";

// Tests build orders with Ordem, link them either through the dialog or directly with Vincula,
// then compare the open form with what the tables hold. Supplier 11 and materials 7 and 8 are
// inserted here; supplier 10 and the category of the invoices are used without being inserted, so
// they have to come from the base fixture.
class NotaEntradaOrdensTest : public NotaEntradaFixture {
 protected:
  // The members own the two search forms and the globals only borrow them. The globals have to be
  // set before a test clicks a search button.
  NotaEntradaOrdensTest() : pesquisa_(CreateForm<TF_PesquisaGlobal>()), pesquisa5_(CreateForm<TF_PesquisaGlobal5>()) {
    F_PesquisaGlobal = pesquisa_.get();
    F_PesquisaGlobal5 = pesquisa5_.get();
    // The material type decides where an order's value lands in the invoice header: the item of
    // type 'M' counts in TOTAL_PRODUTOS, the one of type 'S' in VALOR_SERVICO.
    Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material) VALUES (7, 'Parafuso', 'M')");
    Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material) VALUES (8, 'Montagem', 'S')");
    // Another supplier, of another CNPJ family.
    Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, id_entidade, situacao) "
            "VALUES (11, 'OUTRO', '33.333.333/0001-33', 'SP', 100, 'A')");
  }
  // An open purchase order of supplier 10 (document `documento`) with an item of goods (10 × 5)
  // and one of services (1 × 30), emitted `diasAtras` days ago.
  void Ordem(int numero, const std::string& documento, int fornecedor = 10, int diasAtras = 1) {
    // The order's key is the year, always 2026, and `numero`, so a test must not repeat a number;
    // `documento` is the separate text that users type. A negative `diasAtras` dates the order in
    // the future: -2 gives "TRUNC(SYSDATE) - -2". The space after the minus sign matters, because
    // "--2" would start an SQL comment. The total of 80 is the sum of the two items below, while
    // IPI 4, discount 3 and additions 2 exist only in this header.
    Execute("INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, "
            "codigo_fornecedor, data_emissao, valor_total, codigo_indice, codigo_empenho, enviada, aprovado, ipi, "
            "valor_descontos, valor_acrescimos, ano_processo_compra, numero_processo_compra) VALUES (2026, " +
            std::to_string(numero) + ", '" + documento + "', 1, " + std::to_string(fornecedor) +
            ", TRUNC(SYSDATE) - " + std::to_string(diasAtras) + ", 80, 1, 300, 1, 'S', 4, 3, 2, 2026, 9)");
    // Item ids are the order number times 10 plus the material, so order 15 gets 157 and 158 and
    // order 16 gets 167 and 168. They stay distinct as long as the material codes are below 10.
    for (const auto& [material, quantidade, unitario] : {std::tuple{7, 10, 5}, std::tuple{8, 1, 30}})
      Execute("INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
              "codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES (" +
              std::to_string(numero * 10 + material) + ", 2026, " + std::to_string(numero) + ", " +
              std::to_string(material) + ", " + std::to_string(quantidade) + ", 0, " + std::to_string(unitario) +
              ", " + std::to_string(quantidade * unitario) + ", 1)");
  }
  // Writes the link straight to the table, so neither the checks before the post nor the
  // generation of items run. The document is always 'OC-' plus the number, so the order has to be
  // created with that same document for the two to agree.
  void Vincula(int nota, int numero) {
    Execute("INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra_entregue, sequencial_nota_entrada, "
            "ano_ordem_compra, numero_ordem_compra, numero_ordem) VALUES (korva_mat.sq_ordem_compra_entregue.NEXTVAL, " +
            std::to_string(nota) + ", 2026, " + std::to_string(numero) + ", 'OC-" + std::to_string(numero) + "')");
  }
  // Inserts the parameter row of company 1 rather than updating it, so a test calls this once at
  // most.
  void PermiteVariasOrdens(int permite) {
    Execute("INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, permite_varias_ordens_compra) VALUES (1, " +
            std::to_string(permite) + ")");
  }
  // Counts in the table and not in a dataset of the form, which lets a test see what has been
  // written while the order dialog is still open.
  int Itens(int nota) {
    return Scalar("SELECT COUNT(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = " + std::to_string(nota))
        .AsInteger();
  }
  // The destructor body runs before the members are destroyed, so the globals are cleared while
  // the forms still exist and never point at freed ones.
  ~NotaEntradaOrdensTest() override {
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal5 = nullptr;
  }
  // Gives the first collected error as text, or an empty string when there is none, so that a
  // failed comparison prints the error itself and an empty list is never indexed.
  std::string Erro() const { return erros_.messages.empty() ? "" : erros_.messages[0]; }

  Owned<TF_PesquisaGlobal> pesquisa_;
  Owned<TF_PesquisaGlobal5> pesquisa5_;
};

// Follows one order from the typed number to the stored invoice: the dialog finds the order,
// saving links it and writes its items, and the header takes its totals.
TEST_F(NotaEntradaOrdensTest, AOrdemDigitadaEVinculadaGeraOsItensEOsTotaisDaNota) {
  Nota({.sequencial = 1});
  Ordem(15, "OC-15");
  PermiteVariasOrdens(1);
  // Turns on the writing of items when a link is saved. The next test leaves it off and gets no
  // items from the same button.
  Execute("UPDATE korva.config_korva SET gerar_item_entrada = 1");
  // Lets the order's discount of 3 reach the header; without this setting the next test finds
  // DESCONTOS at 0.
  Execute("INSERT INTO korva_mat.parametro_materiais (codigo_empresa, considera_desc_oc_ne) VALUES (1, 1)");
  // These three rows carry the payment term. They repeat the order's purchase process (2026, 9)
  // and its supplier 10, and the term comes back below as PRAZO_PAGAMENTO.
  Execute("INSERT INTO korva_mat.condicao_pagamento_compra VALUES (1, '30/60 dias')");
  Execute("INSERT INTO korva_mat.cotacao_compra VALUES (1, 2026, 9)");
  Execute("INSERT INTO korva_mat.cotacao_compra_fornecedor VALUES (1, 1, 10, 1)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // The dialog's steps are registered before the click that opens it, because a modal dialog
    // holds that click until it is closed.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
      EXPECT_EQ(dialogo.Caption, "Detalhes Ordem Compra");
      EXPECT_EQ(dialogo.MainTable->State(), data::dsInsert);
      // The number is matched with the spaces on both sides trimmed.
      dialogo.TypeText(dialogo.DBEdit1, "  OC-15 ");
      dialogo.Enter1->Click();
      // Ordem dates an order one day back unless told otherwise, hence yesterday. 2026/9 is the
      // order's purchase process and 80,00 is 10 × 5 + 1 × 30.
      EXPECT_EQ(dialogo.Edit1->Text(), DateToStr(Date() - 1));
      EXPECT_EQ(dialogo.Edit2->Text(), "2026/9");
      EXPECT_EQ(dialogo.Edit4->Text(), "80,00");
      dialogo.B_Grava->Click();
    });
    detalhe.b_add_ordem->Click();
    // The invoice form stays open across the dialog, so its lists have to be refreshed once the
    // link is saved for these counts to hold.
    EXPECT_EQ(detalhe.Q_Ordem_Compra_Entregue.RecordCount(), 1);
    EXPECT_EQ(detalhe.Q_Ordem_Compra_Entregue.FieldByName("PRAZO_PAGAMENTO").AsString(), "30/60 dias");
    EXPECT_EQ(detalhe.Q_Item_Entrada.RecordCount(), 2);
    data::DataSet& nota = *detalhe.MainTable;
    // Goods are 10 × 5 = 50 and services 1 × 30 = 30. The IPI, discount and additional expenses
    // are the 4, 3 and 2 of the order's header, which no item carries.
    EXPECT_DOUBLE_EQ(nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_SERVICO").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_IPI").AsFloat(), 4);
    EXPECT_DOUBLE_EQ(nota.FieldByName("DESCONTOS").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat(), 2);
    // The discount is subtracted and everything else added, services and IPI included, which gives
    // 83.
    EXPECT_DOUBLE_EQ(nota.FieldByName("VALOR_TOTAL").AsFloat(), 50 - 3 + 2 + 4 + 30);
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
  // The link row holds its own copy of the order's codigo_empenho, payment term and total, though
  // the test typed nothing but the document.
  EXPECT_EQ(Scalar("SELECT ano_ordem_compra || '/' || numero_ordem_compra || ':' || codigo_empenho || ':' || "
                   "prazo_pagamento || ':' || valor FROM korva_mat.ordem_compra_entregue").AsString(),
            "2026/15:300:30/60 dias:80");
  // Each order item gives one invoice item with its full quantity, as nothing of the order had
  // been received before.
  EXPECT_EQ(Scalar("SELECT LISTAGG(codigo_material || 'x' || quantidade || '=' || valor_total, ' ') WITHIN GROUP "
                   "(ORDER BY codigo_material) FROM korva_mat.item_entrada").AsString(),
            "7x10=50 8x1=30");
  // The test never clicks the invoice form's own save button, so finding 83 in the table shows
  // that linking an order stores the totals too.
  EXPECT_DOUBLE_EQ(Scalar("SELECT valor_total FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 1").AsDouble(),
                   83);
}

// Compares two ways of saving a link while automatic generation is off: B_Grava writes the link
// alone, whereas B_Novo writes the link and the items of its order, then starts another link.
TEST_F(NotaEntradaOrdensTest, SemGeracaoDeItensOVinculoNaoGeraItensENovoGeraParaOVinculoGravado) {
  Nota({.sequencial = 1});
  Ordem(15, "OC-15");
  Ordem(16, "OC-16");
  PermiteVariasOrdens(1);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([this](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
      dialogo.TypeText(dialogo.DBEdit1, "OC-15");
      // The link stays unsaved: closing asks.
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
      dialogo.B_Grava->Click();
    });
    detalhe.b_add_ordem->Click();
    // The link of OC-15 is saved at this point, yet it has no items, because gerar_item_entrada
    // was not turned on.
    EXPECT_EQ(Itens(1), 0);
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([this](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
      dialogo.TypeText(dialogo.DBEdit1, "OC-16");
      dialogo.B_Novo->Click();
      // Both items belong to OC-16, the link just saved; OC-15 does not get its items afterwards.
      EXPECT_EQ(Itens(1), 2);
      EXPECT_EQ(dialogo.MainTable->State(), data::dsInsert);
      EXPECT_TRUE(dialogo.MainTable->FieldByName("NUMERO_ORDEM").IsNull());
      // The blank link that B_Novo started counts as altered data even with nothing typed.
      // Answering no discards it, which leaves exactly two links.
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      dialogo.B_Sair->Click();
    });
    detalhe.b_add_ordem->Click();
    EXPECT_EQ(detalhe.Q_Ordem_Compra_Entregue.RecordCount(), 2);
    // The company does not pass the orders' discount on, and the invoice has services: the header
    // discount is set all the same, to 0.
    EXPECT_FALSE(detalhe.MainTable->FieldByName("DESCONTOS").IsNull());
    EXPECT_DOUBLE_EQ(detalhe.MainTable->FieldByName("DESCONTOS").AsFloat(), 0);
    // 30 from each of the two linked orders. Only OC-16 has items in the invoice, so the header
    // totals follow the linked orders and not the items.
    EXPECT_DOUBLE_EQ(detalhe.MainTable->FieldByName("VALOR_SERVICO").AsFloat(), 60);
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.ordem_compra_entregue").AsInteger(), 2);
}

// A link the checks refuse writes no items of its order: the dialog stays open on it.
TEST_F(NotaEntradaOrdensTest, VinculoRecusadoNaoGeraItens) {
  Nota({.sequencial = 1});
  Ordem(15, "OC-15", 10, -2);  // issued after the invoice
  PermiteVariasOrdens(1);
  // Generation is on, so the missing items below can only come from the refusal and not from this
  // switch.
  Execute("UPDATE korva.config_korva SET gerar_item_entrada = 1");
  // The date check is a setting of the category. The update has no WHERE, so it applies whichever
  // category the fixture gave the invoice.
  Execute("UPDATE korva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([this](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
      dialogo.TypeText(dialogo.DBEdit1, "OC-15");
      driver_.ExpectMessage("A emissão da ordem compra (" + DateToStr(Date() + 2) +
                                ") não pode ser maior que a emissão da nota (" + DateToStr(Date()) + ") !",
                            mrOk);
      dialogo.B_Grava->Click();
      // A refused save must leave the dialog open with the typed link still in it, so that the
      // user can correct the number or give up.
      EXPECT_TRUE(dialogo.Visible);
      EXPECT_EQ(Itens(1), 0);
      // The refused link is still pending, so leaving asks about it; answering no is what keeps it
      // out of the invoice.
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      dialogo.B_Sair->Click();
    });
    detalhe.b_add_ordem->Click();
    EXPECT_TRUE(detalhe.Q_Ordem_Compra_Entregue.IsEmpty());
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Itens(1), 0);
}

// With the parameter at 0 and one link present, both ways to another order are tried: adding a
// second link and changing the order of the existing one.
TEST_F(NotaEntradaOrdensTest, UmaSoOrdemPorNotaQuandoOParametroNaoPermite) {
  Nota({.sequencial = 1});
  Ordem(15, "OC-15");
  Ordem(16, "OC-16");
  Vincula(1, 15);
  PermiteVariasOrdens(0);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    // No steps are registered for the order dialog in this test: the refusal comes on the click
    // itself, before a dialog opens.
    driver_.ExpectMessage(kVariasOrdens, mrOk);
    detalhe.b_add_ordem->Click();
    // Changing the order of the only link is refused before the post as well.
    data::Query& ordens = detalhe.Q_Ordem_Compra_Entregue;
    ASSERT_EQ(ordens.RecordCount(), 1);
    ordens.Edit();
    ordens.FieldByName("NUMERO_ORDEM").SetAsString("OC-16");
    driver_.ExpectMessage(kVariasOrdens, mrOk);
    // The message has already told the user, so the post ends with EAbort, the silent exception,
    // and the error list checked at the end stays empty. The change is refused even though OC-16
    // would take the place of OC-15 and the invoice would still have a single link.
    EXPECT_THROW(ordens.Post(), EAbort);
    // Ends the refused edit, so that nothing is pending when the form is closed.
    ordens.Cancel();
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Scalar("SELECT numero_ordem_compra FROM korva_mat.ordem_compra_entregue").AsInteger(), 15);
}

// Posts on the dataset of links itself, without the dialog, so that the checks made before the
// post are what refuses each link.
TEST_F(NotaEntradaOrdensTest, AntesDeGravarOVinculo) {
  struct Caso {
    const char* documento;
    // SQL run before the case, or null for none. Nothing undoes it, so the date check turned on by
    // the second case is still on for the third.
    const char* preparo;
    std::string mensagem;  // empty: posted
  } casos[] = {
      {"OC-20", nullptr, "Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"},
      {"OC-21", "UPDATE korva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 1",
       "A emissão da ordem compra (" + DateToStr(Date() + 2) + ") não pode ser maior que a emissão da nota (" +
           DateToStr(Date()) + ") !"},
      {"", nullptr, ""},  // nothing typed: refused without a message
  };
  Nota({.sequencial = 1});
  // Order 20 exists but belongs to supplier 11, and order 21 belongs to the right supplier but is
  // dated two days ahead, so each one fails a single check.
  Ordem(20, "OC-20", 11);
  Ordem(21, "OC-21", 10, -2);
  PermiteVariasOrdens(1);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.documento);
    if (caso.preparo != nullptr) Execute(caso.preparo);
    // Drops the list form of the previous case, so that each case opens the invoice from a new
    // one, after `preparo` has changed the category.
    form_.reset();
    Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      data::Query& ordens = detalhe.Q_Ordem_Compra_Entregue;
      ordens.Insert();
      // A new link gets the key of the open invoice by itself as soon as it is inserted.
      EXPECT_EQ(ordens.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 1);
      ordens.FieldByName("NUMERO_ORDEM").SetAsString(caso.documento);
      if (!caso.mensagem.empty()) driver_.ExpectMessage(caso.mensagem, mrOk);
      // The post is refused in all three cases; an empty `mensagem` only means that no message
      // comes with the refusal.
      EXPECT_THROW(ordens.Post(), EAbort);
      ordens.Cancel();
      detalhe.B_Sair->Click();
    });
  }
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.ordem_compra_entregue").AsInteger(), 0);
}

// Covers the two ways to an order in the dialog: picking it in the search, then typing a document
// the lookup does not accept.
TEST_F(NotaEntradaOrdensTest, PesquisaOfereceOrdensAbertasDeNotasFechadasEAvisaOrdemDesconhecida) {
  Nota({.sequencial = 1});
  Nota({.sequencial = 2, .situacao = "F"});
  Nota({.sequencial = 3});
  Ordem(30, "OC-30");  // delivered by a closed invoice only
  Ordem(31, "OC-31");  // delivered by an open invoice
  Ordem(32, "OC-32");
  Ordem(33, "OC-33", 11);  // another supplier
  // Ordem always writes approved orders, so the approval is taken back here, after the insert.
  Execute("UPDATE korva_mat.ordem_compra SET aprovado = 'N' WHERE numero_ordem_compra = 32");
  Vincula(2, 30);
  Vincula(3, 31);
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Ordem_Novo>([this](TF_Nota_Entrada_Detalhe_Ordem_Novo& dialogo) {
      driver_.OnShowModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& pesquisa) {
        EXPECT_EQ(pesquisa.Width, 750);
        // Of four orders only OC-30 is offered. OC-31 is linked to invoice 3, which is still open,
        // OC-32 is not approved, and OC-33 belongs to supplier 11. The link of OC-30 to invoice 2
        // does not count against it, because that invoice is closed.
        ASSERT_EQ(pesquisa.Query.RecordCount(), 1);
        EXPECT_EQ(pesquisa.Query.FieldByName("Documento").AsString(), "OC-30");
        EXPECT_EQ(pesquisa.Query.FieldByName("Ordem Compra").AsString(), "2026/30");
        pesquisa.B_OK->Click();
      });
      dialogo.b_pesquisa->Click();
      // Picking the order fills both the document the user sees and the number that is part of the
      // order's key.
      EXPECT_EQ(dialogo.MainTable->FieldByName("NUMERO_ORDEM").AsString(), "OC-30");
      EXPECT_EQ(dialogo.MainTable->FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(), 30);
      // An order that was not approved is not known to the exit.
      dialogo.TypeText(dialogo.DBEdit1, "OC-32");
      driver_.ExpectMessage("Ordem de Compra não cadastrada ou já baixada!", mrOk);
      dialogo.Enter1->Click();
      // The failed lookup clears the document, so the save that follows finds no order and answers
      // with a message of its own.
      EXPECT_TRUE(dialogo.MainTable->FieldByName("NUMERO_ORDEM").IsNull());
      driver_.ExpectMessage("Ordem de Compra inválida!", mrOk);
      dialogo.B_Grava->Click();
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      dialogo.B_Sair->Click();
    });
    detalhe.b_add_ordem->Click();
    EXPECT_TRUE(detalhe.Q_Ordem_Compra_Entregue.IsEmpty());
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
}

// Removing a link deletes that row alone. The item of 100 stays in the invoice and has to be
// removed separately if it is not wanted.
TEST_F(NotaEntradaOrdensTest, ExcluirOVinculoDeixaOsItens) {
  Nota({.sequencial = 1});
  Ordem(15, "OC-15");
  Vincula(1, 15);
  Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total) "
          "VALUES (1, 1, 100)");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    detalhe.ExcluiOC1->Click();
    EXPECT_TRUE(detalhe.Q_Ordem_Compra_Entregue.IsEmpty());
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.ordem_compra_entregue").AsInteger(), 0);
  EXPECT_EQ(Itens(1), 1);
}

// Both kinds of order are picked in the same search form but are recorded differently: an animal
// order gets a row in a link table, while a fuel order carries the invoice's key in its own row.
// The two counts at the end therefore look in different places.
TEST_F(NotaEntradaOrdensTest, OrdensDeAnimaisEDeAbastecimento) {
  // The category shows both groups.
  Execute("UPDATE korva_mat.categoria_nota_entrada SET exige_ordem_compra_animais = 1, exige_ordem_abastecimento = 1");
  Nota({.sequencial = 1});
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, ativa) VALUES (300, 'João', 'João Pecuarista', 1)");
  Execute("INSERT INTO korva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (30, 300)");
  Execute("INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, nome, descricao) VALUES (40, 'Faz', 'Fazenda Boa Vista')");
  Execute("INSERT INTO korva_pec.ordem_compra_gado VALUES (500, 30, 40, TRUNC(SYSDATE), 12500)");
  Execute("INSERT INTO korva_pec.ordem_compra_gado VALUES (501, 30, 40, TRUNC(SYSDATE), 0)");  // no value
  Execute("INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES (70, TRUNC(SYSDATE))");
  // Common start of the three inserts. Only order 12 can be offered, since 13 is cancelled and 14
  // belongs to supplier 11.
  const std::string abastecimento =
      "INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, "
      "codigo_ordem_abastecimento, codigo_fornecedor, sequencial_nota_entrada, data_cancelamento) VALUES ";
  Execute(abastecimento + "(1, 70, 12, 10, NULL, NULL)");
  Execute(abastecimento + "(2, 70, 13, 10, NULL, TRUNC(SYSDATE))");  // cancelled
  Execute(abastecimento + "(3, 70, 14, 11, NULL, NULL)");  // another supplier
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& pesquisa) {
      // Order 501 is left out for its value of 0, so only 500 is offered.
      ASSERT_EQ(pesquisa.Query.RecordCount(), 1);
      EXPECT_EQ(pesquisa.Query.FieldByName("Pecuarista").AsString(), "João Pecuarista");
      EXPECT_EQ(pesquisa.Query.FieldByName("Valor").AsString(), "12.500,00");
      pesquisa.B_OK->Click();
    });
    detalhe.btnAdicionaOc->Click();
    ASSERT_EQ(detalhe.qryOrdCompAnimais.RecordCount(), 1);
    EXPECT_EQ(detalhe.qryOrdCompAnimais.FieldByName("PROPRIEDADE").AsString(), "Fazenda Boa Vista");
    EXPECT_EQ(detalhe.qryOrdCompAnimais.FieldByName("VALOR_TOTAL").DisplayText(), "12.500,00");
    // The link is already in its table right after the pick, before anything is saved on the
    // invoice form.
    EXPECT_EQ(Scalar("SELECT id_ordem_compra_gado FROM korva_mat.nota_entrada_ordem_compra_gado "
                     "WHERE sequencial_nota_entrada = 1").AsInteger(),
              500);

    driver_.OnShowModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& pesquisa) {
      ASSERT_EQ(pesquisa.Query.RecordCount(), 1);
      pesquisa.B_OK->Click();
    });
    detalhe.btnAdicionaOrdemAbastecimento->Click();
    ASSERT_EQ(detalhe.Q_OrdemAbastecimento.RecordCount(), 1);
    // The code 12 is shown padded with zeros to five digits; the stored value stays a plain
    // number.
    EXPECT_EQ(detalhe.Q_OrdemAbastecimento.FieldByName("CODIGO_ORDEM_ABASTECIMENTO").DisplayText(), "00012");

    driver_.ExpectMessage("Deseja excluir registro?", mrYes);
    detalhe.btnExcluiOc->Click();
    EXPECT_TRUE(detalhe.qryOrdCompAnimais.IsEmpty());
    // The button is answered with no and must change nothing; ExcluiOrdemAbastecimento1 then asks
    // the same question and is answered with yes.
    driver_.ExpectMessage("Deseja remover a Ordem de Abastecimento selecionada?", mrNo);
    detalhe.btnExcluiOrdemAbastecimento->Click();
    EXPECT_EQ(detalhe.Q_OrdemAbastecimento.RecordCount(), 1);
    driver_.ExpectMessage("Deseja remover a Ordem de Abastecimento selecionada?", mrYes);
    detalhe.ExcluiOrdemAbastecimento1->Click();
    EXPECT_TRUE(detalhe.Q_OrdemAbastecimento.IsEmpty());
    detalhe.B_Sair->Click();
  });
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada_ordem_compra_gado").AsInteger(), 0);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_fis.cte_viagem_abastecimento WHERE sequencial_nota_entrada IS NOT NULL")
                .AsInteger(),
            0);
}

}  // namespace
}  // namespace korva::test
