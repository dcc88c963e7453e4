#include "layouts/notarel/order_checks.h"

#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::layouts {

bool VerificaComestivelPedido(int sequencialPedido) {
  data::Query query("Data_Base");
  query.SQL.Add("SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ");
  query.SQL.Add("  FROM KORVA_MAT.NOTA_SAIDA NOTA ");
  query.SQL.Add("     , KORVA_VEN.ITEM_SAIDA_PRODUTO ITEM ");
  query.SQL.Add("     , KORVA_VEN.PRODUTO PROD");
  query.SQL.Add(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA");
  query.SQL.Add("   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO ");
  query.SQL.Add("   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO");
  query.ParamByName("SEQUENCIAL_PEDIDO").SetAsInteger(sequencialPedido);
  query.Open();
  if (query.Eof()) {
    MessageDlg("Não há produtos para imprimir!", mtError, TMsgDlgButtons{mbOK});
    Abort();
  }
  return query.FieldByName("COMESTIVEL").AsInteger() == 1;
}

std::string LetraDocumento(const TF_CertificadoInspecao& form) {
  return form.AdrockRadioGroup1.ItemIndex == 0 ? "G" : "C";
}

void CarimbaLotesPedidoProduto(int sequencialPedido, int sequencialProduto, const std::string& tipoDocumento,
                               int numeroDocumento) {
  data::Query query("Data_Base");
  query.SQL.Add("BEGIN");
  query.SQL.Add("FOR REG IN (SELECT LE.ID_LOTE_ENTRADA");
  query.SQL.Add("              FROM KORVA_FIS.EMPRESA E,");
  query.SQL.Add("                   KORVA_VEN.PEDIDO P,");
  query.SQL.Add("                   KORVA_VEN.ITEM_PEDIDO IP,");
  query.SQL.Add("                   KORVA_VEN.ITEM_PEDIDO_LOTE IPL,");
  query.SQL.Add("                   KORVA_PCP.LOTE_ENTRADA LE");
  query.SQL.Add("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA");
  query.SQL.Add("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO");
  query.SQL.Add("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO");
  query.SQL.Add("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE");
  query.SQL.Add("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF");
  query.SQL.Add("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  query.SQL.Add("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)");
  query.SQL.Add(" LOOP");
  query.SQL.Add("   UPDATE KORVA_PCP.LOTE_ENTRADA");
  query.SQL.Add("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,");
  query.SQL.Add("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO");
  query.SQL.Add("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;");
  query.SQL.Add(" END LOOP;");
  query.SQL.Add("END;");
  query.ParamByName("SEQUENCIAL_PEDIDO").SetAsInteger(sequencialPedido);
  query.ParamByName("SEQUENCIAL_PRODUTO").SetAsInteger(sequencialProduto);
  query.ParamByName("TIPO_DOCUMENTO").SetAsString(tipoDocumento);
  query.ParamByName("NUMERO_DOCUMENTO").SetAsInteger(numeroDocumento);
  query.ExecSQL();
}

}  // namespace korva::layouts
