/*
 * Ties the orders that reinvoice an occurrence boletim to a romaneio, and undoes such orders.
 * GeraRomaneioRefaturamento reuses the boletim's open romaneio or inserts one carrying the vehicle
 * data of the original delivery, then records the link and updates the order.
 * DesfazPedidoRefaturamento deletes the link, the items and the order, then refreshes the boletim
 * row. Both work from a BoletimRefaturamento, whose constructor reads the boletim and the original
 * delivery's romaneio, and whose Q_Pedido supplies the company, departure date and region. The
 * link block and the undo block commit by themselves.
 */
#include "sales/reinvoicing/boletim_refaturamento.h"

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::sales {

namespace {

// DESC_RAFATURAMENTO is 'SIM' only for a boletim marked for reinvoicing with nothing pending:
// REFATURAMENTO 1 with PENDENTE_REFATURAMENTO 1 still gives 'NÃO'. The client is the boletim's
// own, or the order's when the boletim has none; the outer joins keep the boletim row even when
// neither is found.
const char* const kSqlBoletim =
    "SELECT /*PRG# 8321*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PEDIDO, NVL(B.REFATURAMENTO, 0) REFATURAMENTO,\n"
    "       NVL(B.PENDENTE_REFATURAMENTO, 0) PENDENTE_REFATURAMENTO,\n"
    "       CASE WHEN NVL(B.REFATURAMENTO, 0) = 1 AND NVL(B.PENDENTE_REFATURAMENTO, 0) = 0 THEN 'SIM' ELSE 'NÃO' END\n"
    "         DESC_RAFATURAMENTO,\n"
    "       C.CODIGO_CLIENTE, E.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE\n"
    "  FROM korva_ven.boletim_ocorrencia_dev B\n"
    "  LEFT JOIN korva_ven.pedido P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN korva_fin.cliente C ON C.CODIGO_CLIENTE = NVL(B.CODIGO_CLIENTE, P.CODIGO_CLIENTE)\n"
    "  LEFT JOIN korva_ven.entidade E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV";

const char* const kSqlRomaneioEntrega =
    "SELECT /*PRG# 8321*/ R.SEQUENCIAL_ROMANEIO, R.UF_PLACA, R.CODIGO_VEICULO, R.PLACA_VEICULO, R.PLACA_CARRETA,\n"
    "       R.PLACA_CARRETA2, R.NUMERO_LACRE, R.SEQUENCIAL_TRANSPORTADORA\n"
    "  FROM korva_ven.romaneio R, korva_ven.pedido P\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// A romaneio counts as open while one of its linked orders has neither SITUACAO 'F' nor an
// outgoing note with SITUACAO 'C'. Both tests are NOT EXISTS, so a link whose order is not in the
// pedido table also passes.
const char* const kSqlRomaneioAberto =
    "SELECT /*PRG# 8339*/ BR.SEQUENCIAL_ROMANEIO FROM korva_ven.boletim_pedido_refaturado BR\n"
    " WHERE BR.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV\n"
    "   AND BR.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_ven.pedido P\n"
    "                    WHERE P.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO AND P.SITUACAO = 'F')\n"
    "   AND NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida N\n"
    "                    WHERE N.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO AND N.SITUACAO = 'C')";

const char* const kSqlInsereRomaneio =
    "INSERT /*PRG# 8339*/ INTO korva_ven.Romaneio (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,\n"
    "  Sequencial_Regiao_Venda, Usuario_visto, liberado, expedido, uf_placa, codigo_veiculo, placa_veiculo,\n"
    "  placa_carreta, placa_carreta2, numero_lacre, sequencial_transportadora)\n"
    "VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, USER, 1, 1,\n"
    "  :UF_PLACA, :CODIGO_VEICULO, :PLACA_VEICULO, :PLACA_CARRETA, :PLACA_CARRETA2, :NUMERO_LACRE,\n"
    "  :SEQUENCIAL_TRANSPORTADORA)";

// Has no COMMIT, unlike the link and undo blocks, so it does not end the transaction itself.
const char* const kSqlRelacionaPedidoRomaneio =
    "BEGIN\n"
    "  UPDATE /*PRG# 8339*/ korva_ven.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "  UPDATE /*PRG# 8339*/ korva_ven.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
    "END;";

// The UPDATE changes nothing; it only tests whether the link exists. SQL%NOTFOUND then leads to
// the INSERT, so repeating the call with the same three numbers adds no second row. The COMMIT
// also makes permanent whatever the session had pending, such as a romaneio just inserted.
const char* const kSqlRelacionaPedidoBoletim =
    "BEGIN\n"
    "  UPDATE /*PRG# 8339*/ korva_ven.boletim_pedido_refaturado SET sequencial_pedido = sequencial_pedido\n"
    "   WHERE id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV AND sequencial_romaneio = :SEQUENCIAL_ROMANEIO\n"
    "     AND sequencial_pedido = :SEQUENCIAL_PEDIDO;\n"
    "  IF SQL%NOTFOUND THEN\n"
    "    INSERT /*PRG# 8339*/ INTO korva_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado,\n"
    "      id_boletim_ocorrencia_dev, sequencial_romaneio, sequencial_pedido)\n"
    "    VALUES (korva_ven.sq_boletim_pedido_refaturado.NEXTVAL, :ID_BOLETIM_OCORRENCIA_DEV, :SEQUENCIAL_ROMANEIO,\n"
    "      :SEQUENCIAL_PEDIDO);\n"
    "  END IF;\n"
    "  COMMIT;\n"
    "END;";

// The rows carrying the order's number go before the order itself. The single COMMIT comes last,
// so an error in any statement leaves none of the block's changes behind. The link is deleted by
// order alone, whichever boletim it names.
const char* const kSqlDesfazPedido =
    "BEGIN\n"
    "  IF :LIMPA_PENDENTE = 1 THEN\n"
    "    UPDATE /*PRG# 8321*/ korva_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 0\n"
    "     WHERE id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV;\n"
    "  END IF;\n"
    "  DELETE /*PRG# 8321*/ FROM korva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO;\n"
    "  UPDATE /*PRG# 8321*/ korva_ven.ITEM_PEDIDO SET expedido = 0, quantidade_expedido = 0, quantidade_peso = 0\n"
    "   WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO;\n"
    "  DELETE /*PRG# 8321*/ FROM korva_ven.ITEM_PEDIDO WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO;\n"
    "  DELETE /*PRG# 8321*/ FROM korva_ven.PEDIDO WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO;\n"
    "  COMMIT;\n"
    "END;";

// A seven-character plate written without its separator gets a blank after its third character;
// any other plate is written as it stands.
Variant Placa(const data::Field& campo) {
  if (campo.IsNull()) return Variant::Null();
  const std::string placa = campo.AsString();
  // For example "ABC1234" becomes "ABC 1234", while "ABC-1234" has eight characters and stays
  // unchanged.
  if (Length(Trim(placa)) != 7) return Variant(placa);
  return Variant(Copy(placa, 1, 3) + " " + Copy(placa, 4, 4));
}

// A column of the order row; Null when the row does not carry it.
Variant DoPedido(const data::DataSet* pedido, const char* campo) {
  const data::Field* f = pedido != nullptr ? pedido->FindField(campo) : nullptr;
  return f != nullptr ? f->AsVariant() : Variant::Null();
}

}  // namespace

// Throws when the boletim does not exist, so the other methods can count on a current row in
// Q_Boletim. Q_RomaneioEntrega may well be empty, when the original order has no romaneio, and its
// readers must test for that.
BoletimRefaturamento::BoletimRefaturamento(double idBoletim) {
  Q_Boletim.SQL.SetText(kSqlBoletim);
  Q_Boletim.ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetAsFloat(idBoletim);
  Q_Boletim.Open();
  if (Q_Boletim.IsEmpty()) throw Exception("Boletim de ocorrência " + FormatFloat("0", idBoletim) + " não localizado.");
  Q_RomaneioEntrega.SQL.SetText(kSqlRomaneioEntrega);
  Q_RomaneioEntrega.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Q_Boletim.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  Q_RomaneioEntrega.Open();
}

double BoletimRefaturamento::id_boletim_ocorrencia_dev() const {
  return Q_Boletim.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsFloat();
}

double BoletimRefaturamento::CodigoEntidadeCliente() const {
  return Q_Boletim.FieldByName("CODIGO_ENTIDADE_CLIENTE").AsFloat();
}

// True when no other order is linked to the boletim. With orders 10 and 11 linked, undoing 10
// finds 11 and leaves the pending flag alone; undoing 11 afterwards finds nothing, MAX gives null
// and the flag is cleared.
bool BoletimRefaturamento::LimpaPendenteAoDesfazer(double sequencialPedido) const {
  const Variant outro =
      BuscaValor("korva_ven.boletim_pedido_refaturado", "MAX(sequencial_pedido)", "id_boletim_ocorrencia_dev",
                 " sequencial_pedido <> " + FormatFloat("0", sequencialPedido), Variant(id_boletim_ocorrencia_dev()));
  return outro.IsNullOrEmpty();
}

// Returns 0 when the boletim has no open romaneio, which GeraRomaneioRefaturamento takes as the
// sign to create one.
double RomaneioRefaturamentoBoletim(double idBoletim) {
  data::Query q("Data_Base");
  q.SQL.SetText(kSqlRomaneioAberto);
  q.ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetAsFloat(idBoletim);
  q.Open();
  return q.IsEmpty() ? 0 : q.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
}

void GeraRomaneioRefaturamento(BoletimRefaturamento& boletim, double sequencialPedido, double idBoletim) {
  double romaneio = RomaneioRefaturamentoBoletim(idBoletim);
  if (romaneio == 0) {
    try {
      // The number is drawn before the insert because the link and the order update below need it
      // too.
      romaneio = ProximoValorSequencia("korva_ven.SQ_Romaneio");
      const data::Query& entrega = boletim.Q_RomaneioEntrega;
      // Without a delivery romaneio the vehicle, seal and carrier columns are written as null
      // instead of stopping the insert.
      auto daEntrega = [&entrega](const char* campo) {
        return entrega.IsEmpty() ? Variant::Null() : entrega.FieldByName(campo).AsVariant();
      };
      data::Query insere("Data_Base");
      insere.SQL.SetText(kSqlInsereRomaneio);
      insere.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
      insere.ParamByName("CODIGO_EMPRESA").SetValue(DoPedido(boletim.Q_Pedido, "CODIGO_EMPRESA"));
      // The departure date is the order's issue date, while the romaneio's own date is the
      // database's SYSDATE.
      insere.ParamByName("DATA_SAIDA").SetValue(DoPedido(boletim.Q_Pedido, "DATA_EMISSAO"));
      insere.ParamByName("SEQUENCIAL_REGIAO_VENDA").SetValue(DoPedido(boletim.Q_Pedido, "SEQUENCIAL_REGIAO_VENDA"));
      insere.ParamByName("UF_PLACA").SetValue(daEntrega("UF_PLACA"));
      insere.ParamByName("CODIGO_VEICULO").SetValue(daEntrega("CODIGO_VEICULO"));
      for (const char* placa : {"PLACA_VEICULO", "PLACA_CARRETA", "PLACA_CARRETA2"})
        insere.ParamByName(placa).SetValue(entrega.IsEmpty() ? Variant::Null() : Placa(entrega.FieldByName(placa)));
      insere.ParamByName("NUMERO_LACRE").SetValue(daEntrega("NUMERO_LACRE"));
      insere.ParamByName("SEQUENCIAL_TRANSPORTADORA").SetValue(daEntrega("SEQUENCIAL_TRANSPORTADORA"));
      insere.ExecSQL();
    } catch (const EAbort&) {
      // An abort passes through unchanged; the general handler below would turn it into an error
      // message.
      throw;
    } catch (const std::exception& e) {
      throw Exception(std::string("Problemas ao Gerar o Romaneio! \r") + e.what());
    }
  }
  // This call commits, so a failure in the order update below leaves the romaneio and the link in
  // place. A new attempt then finds that romaneio, as long as it still counts as open, and does
  // not create another.
  RelacionaPedidoBoletim(idBoletim, sequencialPedido, romaneio);
  try {
    data::Query pedido("Data_Base");
    pedido.SQL.SetText(kSqlRelacionaPedidoRomaneio);
    pedido.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(sequencialPedido);
    pedido.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    pedido.ExecSQL();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string("Problemas ao Relacionar o Pedido com o Romaneio! \r") + e.what());
  }
}

void RelacionaPedidoBoletim(double idBoletim, double sequencialPedido, double sequencialRomaneio) {
  try {
    data::Query vinculo("Data_Base");
    vinculo.SQL.SetText(kSqlRelacionaPedidoBoletim);
    vinculo.ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetAsFloat(idBoletim);
    vinculo.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(sequencialPedido);
    vinculo.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencialRomaneio);
    vinculo.ExecSQL();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! \r") + e.what());
  }
}

void DesfazPedidoRefaturamento(BoletimRefaturamento& boletim, double sequencialPedido) {
  data::Query desfaz("Data_Base");
  desfaz.SQL.SetText(kSqlDesfazPedido);
  // The flag is decided here, from the links as they stand, and handed to the block as 1 or 0 so
  // that clearing it and deleting the order share one transaction.
  desfaz.ParamByName("LIMPA_PENDENTE").SetAsInteger(boletim.LimpaPendenteAoDesfazer(sequencialPedido) ? 1 : 0);
  desfaz.ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetAsFloat(boletim.id_boletim_ocorrencia_dev());
  desfaz.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(sequencialPedido);
  desfaz.ExecSQL();
  // Comes after the block has committed, so the boletim shows the new pending state; if the block
  // throws, the row is left as it was.
  AtualizaRefaturamentoBoletim(boletim);
}

// Reads the state through a query of its own, because reopening Q_Boletim during an edit would
// lose what the user has typed.
void AtualizaRefaturamentoBoletim(BoletimRefaturamento& boletim) {
  data::Query estado("Data_Base");
  estado.SQL.SetText(kSqlBoletim);
  estado.ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetAsFloat(boletim.id_boletim_ocorrencia_dev());
  estado.Open();
  data::Query& linha = boletim.Q_Boletim;
  // While the row is being edited or inserted, only the two reinvoicing fields are overwritten and
  // the edit stays open, so the caller still has to post or cancel it.
  if (linha.State() == data::dsEdit || linha.State() == data::dsInsert) {
    linha.FieldByName("PENDENTE_REFATURAMENTO").SetValue(estado.FieldByName("PENDENTE_REFATURAMENTO").AsVariant());
    linha.FieldByName("DESC_RAFATURAMENTO").SetValue(estado.FieldByName("DESC_RAFATURAMENTO").AsVariant());
    return;
  }
  // A row only shown is read again.
  linha.Close();
  linha.Open();
}

}  // namespace korva::sales
