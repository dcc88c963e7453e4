// Stand-in of korva_agr.pkg_emissao_receituario.imprime_receituario(p_id_agronomo,
// p_sequencial_nota_saida), as the invoiced-notes screen relies on it: issues the prescriptions
// of an outbound note. Each item whose order item was sold for a crop (the order item of the
// item's product, or of the unit product of the same material with box quantity 1) and whose
// product has a recommendation for that crop gets one prescription (korva_agr.emissao_receituario)
// signed by the agronomist under his open ART, numbered after the highest number issued, with
// the item's quantity converted to the product's unit by its box quantity ('E' divided,
// otherwise multiplied) as quantity and total to buy. Items that already have a prescription
// are left alone. It does not commit.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace {

constexpr const char* kItensComCultura = R"(
SELECT I.ID_ITEM_SAIDA_PRODUTO, R.ID_RECEITUARIO,
       CASE WHEN NVL(P.QUANTIDADE_CAIXA, 0) = 0 THEN I.QUANTIDADE
            WHEN P.METODO_CONVERSAO_UNIDADE = 'E' THEN I.QUANTIDADE / P.QUANTIDADE_CAIXA
            ELSE I.QUANTIDADE * P.QUANTIDADE_CAIXA END QUANTIDADE
  FROM korva_ven.ITEM_SAIDA_PRODUTO I, korva_mat.NOTA_SAIDA N, korva_ven.PRODUTO P, korva_ven.ITEM_PEDIDO IP,
       korva_agr.RECEITUARIO R
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :n
   AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
   AND (IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
        OR IP.SEQUENCIAL_PRODUTO IN (SELECT U.SEQUENCIAL_PRODUTO FROM korva_ven.PRODUTO U
                                      WHERE U.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND U.QUANTIDADE_CAIXA = 1))
   AND IP.ID_CULTURA IS NOT NULL
   AND R.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND R.ID_CULTURA = IP.ID_CULTURA
   AND NOT EXISTS (SELECT 1 FROM korva_agr.EMISSAO_RECEITUARIO E WHERE E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO)";

void ImprimeReceituario(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant agronomo = Arg(args, 0), nota = Arg(args, 1);
  const Variant art = FirstValue(connection,
                                 "SELECT MIN(id_agronomo_art) FROM korva_agr.agronomo_art "
                                 "WHERE id_agronomo = :a AND NVL(encerrado, 0) = 0",
                                 {{"A", agronomo}});
  if (art.IsNullOrEmpty())
    throw EDatabaseError("ORA-20001: O agrônomo " + agronomo.AsString() + " não possui ART aberta.", 20001);
  struct Item {
    Variant item, receituario, quantidade;
  };
  std::vector<Item> itens;
  {
    auto statement = connection.Prepare(kItensComCultura);
    statement->Bind("N", nota);
    while (statement->Step()) itens.push_back({statement->Value(0), statement->Value(1), statement->Value(2)});
  }
  for (const Item& item : itens) {
    const Variant numero =
        FirstValue(connection, "SELECT NVL(MAX(numero_receita), 0) + 1 FROM korva_agr.emissao_receituario");
    connection.Execute(
        "INSERT INTO korva_agr.emissao_receituario (id_emissao_receituario, id_item_saida_produto, id_receituario, "
        "id_agronomo, id_agronomo_art, numero_receita, quantidade, total_comprar, data_emissao) "
        "VALUES (korva_agr.sq_emissao_receituario.NEXTVAL, :item, :receituario, :agronomo, :art, :numero, "
        ":quantidade, :quantidade, TRUNC(SYSDATE))",
        {{"ITEM", item.item},
         {"RECEITUARIO", item.receituario},
         {"AGRONOMO", agronomo},
         {"ART", art},
         {"NUMERO", numero},
         {"QUANTIDADE", item.quantidade}});
  }
}

}  // namespace

void RegisterPkgEmissaoReceituario() {
  sql::ServerObjects::Instance().RegisterProcedure({"KORVA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO",
                                                    {{"P_ID_AGRONOMO", sql::ParamDirection::In},
                                                     {"P_SEQUENCIAL_NOTA_SAIDA", sql::ParamDirection::In}},
                                                    ImprimeReceituario});
}

}  // namespace korva::server
