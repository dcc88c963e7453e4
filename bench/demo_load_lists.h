#pragma once
// Ready load lists of the day on the demo company, for the benchmarks that play clerks at once on
// them, and the steps that send one of them.
#include <string>
#include <vector>

#include "platform/sql/connection.h"

namespace korva::bench {

// The demo's two load lists and `listas` - 2 more like its second one (load lists 103, 104 …, each
// with copies of its orders and items), all of the day in this order.
inline void MontaRomaneiosDoDia(sql::Connection& db, int listas) {
  db.StartTransaction();
  for (int copia = 3; copia <= listas; ++copia) {
    const std::string romaneio = std::to_string(100 + copia);
    db.Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, "
               "uf_placa, numero_lacre, sequencial_transportadora, codigo_modalidade_frete, frete) "
               "SELECT " + romaneio + ", codigo_empresa, data, situacao, placa_veiculo, uf_placa, numero_lacre, "
               "sequencial_transportadora, codigo_modalidade_frete, frete FROM korva_ven.romaneio "
               "WHERE sequencial_romaneio = 2");
    std::vector<Variant> pedidos;
    auto lista = db.Prepare("SELECT sequencial_pedido FROM korva_ven.pedido WHERE sequencial_romaneio = 2");
    while (lista->Step()) pedidos.push_back(lista->Value(0));
    for (const Variant& pedido : pedidos) {
      db.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, "
                 "sequencial_romaneio, reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, "
                 "data_emissao, sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, "
                 "expedido, codigo_modalidade_frete) "
                 "SELECT korva_ven.sq_pedido.NEXTVAL, codigo_empresa, numero_pedido + 100 * :copia, situacao, " +
                     romaneio +
                     ", reentrega, sequencial_categoria_pedido, codigo_cliente, id_especie_cobranca, data_emissao, "
                     "sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_natureza_operacao, expedido, "
                     "codigo_modalidade_frete FROM korva_ven.pedido WHERE sequencial_pedido = :pedido",
                 {{"COPIA", Variant(copia)}, {"PEDIDO", pedido}});
      db.Execute("INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                 "quantidade, quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario, "
                 "valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque, tipo_unidade_medida) "
                 "SELECT korva_ven.sq_item_pedido.NEXTVAL, korva_ven.sq_pedido.CURRVAL, sequencial_produto, "
                 "quantidade, quantidade_faturar, quantidade_peso, quantidade_expedido, valor_unitario, "
                 "valor_unitario_tabela, sequencial_tabela_preco, expedido, modo_embarque, tipo_unidade_medida "
                 "FROM korva_ven.item_pedido WHERE sequencial_pedido = :pedido",
                 {{"PEDIDO", pedido}});
    }
  }
  // Listed in this order: by the hour they were loaded.
  db.Execute("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.3 + DECODE(sequencial_romaneio, 1, 1, 2, 2, "
             "sequencial_romaneio - 100) / 100 WHERE sequencial_romaneio IN (1, 2) OR sequencial_romaneio > 100");
  db.Commit();
}

// On the invoicing screen's grid of invoiced lists: the steps that send the notes of the list on
// row `linha` from the document manager, authorised, and come back to the invoicing screen.
inline std::string EnviaDaGrade(int linha) {
  return "grid cxGrid1DBTableView1 mark " + std::to_string(linha) +
         "\n"
         "click b_eDoc\n"
         "form TF_eDoc\n"
         "click btnEnvia\n"
         "expect RichProgresso ~ Autorizado o uso da NF-e\n"
         "close\n"
         "form TF_Faturamento\n";
}

}  // namespace korva::bench
