/*
 * Prepares one invoice with one item in the database and drives the two nested forms that edit it.
 * A test hands its steps to NoItem or GravaItem, which opens the invoice, opens the item from it,
 * and runs the steps while the item form is modal. The steps get the form and its main dataset,
 * both usable only until that form closes. Afterwards the forms are left from the inside out, with
 * the item saved or its changes refused. What was stored is therefore checked in the database
 * after the call returns.
 */
#pragma once
// An open inbound invoice of supplier 10 with one item (material 7 in warehouse 1, CFOP 2102 from
// another state, 4 units of 25,00), and the item form opened on it: `NoItem` runs steps on the
// shown form and leaves discarding what they changed, `GravaItem` runs them and saves.
#include <functional>
#include <string>

#include "frame/korva_queries.h"
#include "nota_entrada_fixture.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {

class NotaEntradaItemAbasTest : public NotaEntradaFixture {
 protected:
  using Passos = std::function<void(purchasing::TF_Nota_Entrada_Detalhe_Item_Novo&, data::Query&)>;

  // The codes go in first, then the invoice, then the item that refers to them: 2102, '040', '03',
  // '70' and credit 1 in the item match the rows listed here. A test that changes one of them in
  // the item should add its row too.
  NotaEntradaItemAbasTest() {
    for (const char* sql : {
             "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7, 'Sal grosso')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2102, 'Compra de fora do estado', 'E', 'FE')",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
             "VALUES ('040', 'Isenta', 2)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, "
             "codigo_tipo_tributacao) VALUES ('03', 'Entrada não tributada', 'E', 2)",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
             "codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao) "
             "VALUES ('70', '70', 'Sem crédito', 'E', 2)",
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição')",
             "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Básica')",
             "INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (2102, 1)",
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (2102, 1)",
         })
      Execute(sql);
    Nota({.sequencial = 1, .situacao = "A"});
    Execute("UPDATE korva_mat.nota_entrada SET codigo_pais = 55 WHERE sequencial_nota_entrada = 1");
    // The amounts agree with each other: 4 × 250 = 1000, with no discount or tax in the total. The
    // key 1 is fixed, and tests select the item by it.
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, codigo_natureza_operacao, quantidade_conversao, quantidade_und, quantidade, "
            "valor_unitario_item, valor_mercadoria, valor_total, codigo_situacao_tributaria, codigo_base_credito, "
            "codigo_tipo_credito, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins) "
            "VALUES (1, 1, 7, 1, 2102, 4, 4, 4, 250, 1000, 1000, '040', 1, 1, '03', '70', '70')");
  }

  // Each handler is set up before the click that opens its form, because the modal form runs
  // within that click.
  void NoItem(const Passos& passos, bool grava = false) {
    Altera(1, [&](purchasing::TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Item_Novo>(
          [&](purchasing::TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            data::Query& linha = *item.MainTable;
            passos(item, linha);
            if (grava) {
              item.B_Grava->Click();
              return;
            }
            // Leaving asks about unsaved changes only when saving is enabled and the line has
            // some, so the answer is announced under the same condition. It is worked out after
            // the steps, which may have changed the line, and before the exit button is clicked.
            if (item.B_Grava->Enabled && (linha.UpdatesPending() || RegistroAlterado(&linha)))
              driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
            item.B_Sair->Click();
          });
      detalhe.b_ModificaItem->Click();
      // The invoice form is judged separately once the item form is gone, since working on the
      // item may leave the invoice's own record changed as well.
      if (detalhe.MainTable->UpdatesPending() || RegistroAlterado(detalhe.MainTable))
        driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      detalhe.B_Sair->Click();
    });
  }
  void GravaItem(const Passos& passos) { NoItem(passos, true); }

  // Static, so that lambdas which capture nothing can call it too.
  static double Valor(const data::Query& linha, const char* campo) { return linha.FieldByName(campo).AsFloat(); }
};

}  // namespace korva::test
