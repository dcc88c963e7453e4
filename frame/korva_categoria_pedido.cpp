#include "frame/korva_categoria_pedido.h"

#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva {

bool CategoriaPedidoAtiva(double sequencialCategoriaPedido) {
  if (sequencialCategoriaPedido == 0) return true;
  data::Query query("Data_Base");
  query.SQL.Assign({" Select Ativa ", "   from korva_ven.categoria_pedido ",
                    "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"});
  query.ParamByName("sequencial_categoria_pedido").SetAsFloat(sequencialCategoriaPedido);
  query.Open();
  if (query.IsEmpty()) {
    MessageBox("Categoria não cadastrada!", "Atenção", MB_OK + MB_ICONWARNING);
    return false;
  }
  if (!query.FieldByName("ATIVA").IsNull() && query.FieldByName("ATIVA").AsInteger() == 0) {
    MessageBox("Atenção! Esta categoria está desativada!", "Atenção", MB_OK + MB_ICONERROR);
    return false;
  }
  return true;
}

}  // namespace korva
