// The invoiced-notes screen: adding, changing and deleting notes through the outbound-note
// editor, and the rules every posted or deleted note row goes through.
#include "frame/bases/detail_grid2.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "invoicing/nota_faturada/nota_faturada_queries.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "server/packages/titulo_receber_recebido.h"

namespace korva {

namespace {

using namespace nota_faturada;

// The first column of the first row of a statement with its parameters; Null without rows.
Variant Valor(const char* sql, std::initializer_list<std::pair<const char*, Variant>> parametros) {
  data::Query query;
  query.Name = "Q_Valor";
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).Value();
}

void Executa(const char* sql, std::initializer_list<std::pair<const char*, Variant>> parametros) {
  data::Query query;
  query.Name = "Q_Executa";
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

double Numero(const Variant& value) { return VarIsNull(value) ? 0 : value.AsDouble(); }

bool Frigorifico(double empresa) {
  const std::string ramo = RamoAtividadeEmpresa(empresa);
  return ramo == "FRIG" || ramo == "SOAP";
}

}  // namespace

TF_DetailGrid2& TF_Nota_Faturada::EdicaoNota() {
  if (edicaoNota_ == nullptr) throw Exception("A edição de notas de saída não está disponível.");
  return *edicaoNota_;
}

// --- buttons ---

void TF_Nota_Faturada::b_AdicionaClick(TObject* /*Sender*/) {
  TF_DetailGrid2& edicao = EdicaoNota();
  GravaLog("(Inclusão)" + UsuarioData(), "insert");
  novo_registro = 1;
  try {
    edicao.NovoRegistro(Q_Nota_Fiscal);
  } catch (...) {
    novo_registro = 0;
    throw;
  }
  novo_registro = 0;
  Ativa_Query(RomaneioAtual());
  CalculaPeso();
}

void TF_Nota_Faturada::b_modificaClick(TObject* /*Sender*/) {
  TF_DetailGrid2& edicao = EdicaoNota();
  GravaLog("(Alteração) - Nota Saída: " + Q_Nota_Fiscal.FieldByName("NOTA_SAIDA").AsString() +
               " - Valor Total: " + Q_Nota_Fiscal.FieldByName("VALOR_TOTAL").AsString() + UsuarioData(),
           "update");
  edicao.AlteraRegistro(Q_Nota_Fiscal);
  Ativa_Query(RomaneioAtual());
  if (EmpresaFrigorifico() && FaturamentoDistribuido()) b_Adiciona->Enabled = false;
  CalculaPeso();
}

void TF_Nota_Faturada::b_excluirClick(TObject* /*Sender*/) {
  TF_DetailGrid2& edicao = EdicaoNota();
  // A meat-plant company's note goes with its receivables: one already received is told before
  // the question; the delete refuses it again inside its transaction, for one received since.
  if (EmpresaFrigorifico()) {
    const std::string recebido = TituloRecebidoDaNota(Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    if (!recebido.empty()) {
      MessageDlg(server::MensagemExclusaoNotaTituloRecebido(recebido), mtWarning, {mbOK});
      Abort();
    }
  }
  GravaLog("(Exclusão) - Nota Saída: " + Q_Nota_Fiscal.FieldByName("NOTA_SAIDA").AsString() + UsuarioData(),
           "delete");
  numero_nota = Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
  edicao.ExcluiRegistro(Q_Nota_Fiscal);
  Ativa_Query(RomaneioAtual());
  if (EmpresaFrigorifico() && FaturamentoDistribuido()) b_Adiciona->Enabled = false;
  CalculaPeso();
}

// --- the note row ---

void TF_Nota_Faturada::Q_Nota_FiscalBeforeInsert(data::DataSet& /*DataSet*/) {
  // Notes are added only through the add button and the outbound-note editor.
  if (novo_registro != 1) Abort();
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert(data::DataSet& DataSet) {
  if (invoicing::F_Faturamento == nullptr) throw Exception("A tela de faturamento não está aberta.");
  data::Query& romaneio = invoicing::F_Faturamento->Q_Romaneio;
  const double empresa = romaneio.FieldByName("CODIGO_EMPRESA").AsFloat();
  const std::string serie = Q_Parametros.Active() ? Q_Parametros.FieldByName("SERIE").AsString() : std::string();

  DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Variant(ProximoValorSequencia("korva_mat.sq_nota_saida")));
  DataSet.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio.FieldByName("SEQUENCIAL_ROMANEIO").Value());
  DataSet.FieldByName("CODIGO_EMPRESA").SetValue(Variant(empresa));
  DataSet.FieldByName("TIPO_FRETE").SetAsString("C");
  DataSet.FieldByName("ESPECIE").SetAsString("NF");
  DataSet.FieldByName("SERIE").SetAsString(serie);
  DataSet.FieldByName("FRETE").SetValue(Variant(0.0));
  DataSet.FieldByName("ALIQUOTA_FRETE").SetValue(Variant(0.0));
  DataSet.FieldByName("SITUACAO").SetAsString("G");
  DataSet.FieldByName("BOLETO").SetAsString("Não");
  DataSet.FieldByName("DUPLICATA").SetAsString("Não");
  DataSet.FieldByName("DATA_EMISSAO").SetValue(Variant::FromDate(Date()));
  DataSet.FieldByName("DATA_SAIDA").SetValue(Variant::FromDate(Date()));
  numeroSerieProposto.reset();
  if (Frigorifico(empresa)) {
    DataSet.FieldByName("NOTA_SAIDA").SetValue(Valor(kSqlProximaNotaSerie, {{"serie", Variant(serie)}}));
    numeroSerieProposto = DataSet.FieldByName("NOTA_SAIDA").AsFloat();
    DataSet.FieldByName("SEQUENCIAL_TRANSPORTADORA")
        .SetValue(BuscaValor("korva_ven.parametros", "sequencial_transportadora", "codigo_empresa", "",
                             Variant(empresa)));
    DataSet.FieldByName("SEQUENCIAL_PEDIDO").SetValue(Variant(0.0));
    DataSet.FieldByName("ESPECIE_VOLUMES").SetAsString("CARNE BOVINA");
  }
  if (UtilizaSeloFiscal()) {
    MascaraSeloFiscal();
  } else {
    ColunaSeloFiscal().Visible = false;
  }
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforePost(data::DataSet& DataSet) {
  const Variant pedido = DataSet.FieldByName("SEQUENCIAL_PEDIDO").Value();

  // 1. Boleto and duplicata follow the collection species of the note's order.
  const std::string tipo = VarToStr(BuscaValor("korva_ven.pedido p, korva_fin.especie_cobranca e", "e.tipo",
                                               "p.sequencial_pedido", "e.id_especie_cobranca = p.id_especie_cobranca",
                                               pedido));
  DataSet.FieldByName("BOLETO").SetAsString(tipo == "CO" ? "Sim" : "Não");
  DataSet.FieldByName("DUPLICATA").SetAsString(tipo == "CA" ? "Sim" : "Não");

  // 2. A fiscal seal printed on another note cannot be used again.
  if (UtilizaSeloFiscal() && DataSet.State() == data::dsEdit && !DataSet.FieldByName("SELO_FISCAL").IsNull()) {
    const Variant usado = Valor(kSqlSeloImpresso, {{"selo_fiscal", DataSet.FieldByName("SELO_FISCAL").Value()},
                                                   {"sequencial_nota_saida",
                                                    DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
    if (Numero(usado) > 0) {
      MessageDlg("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! ", mtInformation,
                 {mbOK});
      Abort();
    }
  }

  // 3. A butcher order without payment condition takes the one typed in the editor.
  const Variant condicao = DataSet.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
  if (!VarIsNull(pedido) && Numero(condicao) == 0 &&
      Numero(Valor(kSqlPedidoMarchant, {{"sequencial_pedido", pedido}})) > 0) {
    const auto& digitado = FormulariosNotaFaturada().codigoCondicaoPagamentoDigitado;
    const std::string codigo = digitado ? Trim(digitado()) : std::string("0");
    if (codigo != "0")
      DataSet.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
          .SetValue(Valor(kSqlCondicaoPagamento, {{"codigo", Variant(codigo)}}));
  }

  // 4. The order must be on the load list being invoiced.
  if (!VarIsNull(pedido) &&
      Numero(Valor(kSqlPedidoNoRomaneio, {{"sequencial_pedido", pedido}, {"romaneio", Variant(RomaneioAtual())}})) ==
          0) {
    MessageDlg("O Pedido digitado não consta no Romaneio a ser Faturado !", mtInformation, {mbOK});
    Abort();
  }
  if (DataSet.State() == data::dsInsert && numeroSerieProposto &&
      DataSet.FieldByName("NOTA_SAIDA").AsFloat() == *numeroSerieProposto)
    DataSet.WhenWritten([this, &DataSet] { ConfirmaNumeroSerie(DataSet); });
}

void TF_Nota_Faturada::ConfirmaNumeroSerie(data::DataSet& DataSet) {
  const double numero = DataSet.FieldByName("NOTA_SAIDA").AsFloat();
  const double proximo = Numero(Valor(kSqlProximaNotaSerie, {{"serie", DataSet.FieldByName("SERIE").Value()}}));
  if (proximo <= numero) return;
  DataSet.FieldByName("NOTA_SAIDA").SetAsFloat(proximo);
  numeroSerieProposto = proximo;
  const std::string aviso = "O número " + FormatFloat("0", numero) + " foi utilizado por outro usuário enquanto a nota "
                            "era digitada: a nota foi gravada com o número " + FormatFloat("0", proximo) + ".";
  Q_Nota_Fiscal.GetDatabase().AfterCommit([aviso] { MessageDlg(aviso, mtInformation, {mbOK}); });
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterPost(data::DataSet& DataSet) {
  GravaLog("(Gravação) -  Nota Saída: " + DataSet.FieldByName("NOTA_SAIDA").AsString() + " - Valor Total: " +
               DataSet.FieldByName("VALOR_TOTAL").AsString() + UsuarioData(),
           "update");
  // A note without number is not kept.
  if (DataSet.FieldByName("NOTA_SAIDA").IsNull()) {
    numero_nota = DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    DataSet.Delete();
  }
  // The change is written at once (a grid edit has no other save step); inside the editor's
  // transaction when one is open, so that its own apply finds nothing left.
  Q_Nota_Fiscal.ApplyUpdates();
  Q_Nota_Fiscal.CommitUpdates();
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete(data::DataSet& DataSet) {
  excluindoFrigorifico_ = EmpresaFrigorifico();
  if (!excluindoFrigorifico_) return;
  // The note's load-list items and receivables go with it, in the delete's transaction, which no
  // receipt comes into between the look and the delete: a note whose receivable was received
  // stays, with its receivables.
  DataSet.WhenWritten([this, nota = DataSet.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()] {
    const std::string recebido = TituloRecebidoDaNota(nota);
    if (!recebido.empty()) throw Exception(server::MensagemExclusaoNotaTituloRecebido(recebido));
    Executa(kSqlExcluiItemRomaneio, {{"romaneio", Variant(RomaneioAtual())}, {"sequencial_nota_saida", nota}});
    Executa(kSqlExcluiTitulos, {{"sequencial_nota_saida", nota}});
  });
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete(data::DataSet& /*DataSet*/) {
  if (!excluindoFrigorifico_) return;
  excluindoFrigorifico_ = false;
  if (RomaneioMarchant()) Executa(kSqlLiberaLotes, {{"sequencial_nota_saida", Variant(numero_nota)}});
}

}  // namespace korva
