// The average unit cost of an imported invoice's items: when an item took a tax credit, the
// inbound-invoice browser is put on the written invoice and its detail posts every item again
// with the cost the inbound item form recomputes, inside the import's transaction.
#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

data::Query& PoeListaNaNotaImportada(double nota, double empresa) {
  TF_Nota_Entrada_Novo* lista = F_Nota_Entrada_Novo;
  if (lista == nullptr || lista->Detalhe() == nullptr)
    throw Exception("Tela de notas de entrada não disponível para o recálculo do custo médio unitário.");
  // The costs read the invoice's totals from the browser's row: it must hold the new invoice.
  data::Query& notas = lista->Q_Nota_Entrada;
  notas.Close();
  notas.ParamByName("ELIMINAR_FILTRO_DATA").SetAsInteger(1);
  for (const char* situacao : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA"})
    notas.ParamByName(situacao).SetAsString("S");
  notas.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  notas.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  notas.Open();
  if (notas.IsEmpty() || notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() != nota)
    throw Exception("Nota de entrada importada não encontrada na lista de notas de entrada.");
  return notas;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada) {
  if (!geraCustoMedio) return;
  PoeListaNaNotaImportada(SQ_NotaEntrada, CodigoEmpresa);
  F_Nota_Entrada_Novo->Detalhe()->RecalculaCustoMedioItens();
}

}  // namespace korva::purchasing
