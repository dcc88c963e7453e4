// The company's own number of an inbound invoice it issues itself (a customer return it numbers):
// proposed when the category is chosen, taken again under the write lock as the invoice is
// written, so that two clerks typing such invoices at once never store one number twice.
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/nota_entrada_categoria_queries.h"

namespace korva::purchasing {

namespace {

std::string Texto(const data::Field& campo) { return campo.IsNull() ? std::string() : campo.AsString(); }

}  // namespace

bool TF_Nota_Entrada_Detalhe_Novo::NumeroProprioTomado(double numero) {
  data::DataSet& nota = *MainTable;
  return ValorSQL(kSqlNumeroProprioTomado, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()},
                                            {"ESPECIE", nota.FieldByName("ESPECIE").Value()},
                                            {"SERIE", nota.FieldByName("SERIE").Value()},
                                            {"NUMERO", Variant(numero)},
                                            {"SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}})
             .AsInteger() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::ConfirmaNumeroProprio(const std::string& tipo) {
  data::DataSet& nota = *MainTable;
  data::Field& campo = nota.FieldByName("NOTA_ENTRADA");
  // Whether the clerk was shown the number the category proposed.
  const double mostrado = campo.AsFloat();
  const bool proposto = !campo.IsNull() && numeroProprioProposto_ && *numeroProprioProposto_ == mostrado;
  Q_NumeroNFe.Close();
  Q_NumeroNFe.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  Q_NumeroNFe.ParamByName("TIPO").SetAsString(tipo);
  Q_NumeroNFe.Open();
  double numero = Q_NumeroNFe.FieldByName("NUMERO").AsFloat();
  Q_NumeroNFe.Close();
  while (NumeroProprioTomado(numero)) ++numero;
  campo.SetAsFloat(numero);
  numeroProprioProposto_ = numero;
  if (!proposto || mostrado == numero || !NumeroProprioTomado(mostrado)) return;
  // Another clerk's note took the number the clerk was shown while this one was typed.
  const std::string aviso = "O número " + FormatFloat("0", mostrado) + " foi utilizado por outro usuário enquanto a "
                            "nota era digitada: a nota foi gravada com o número " + FormatFloat("0", numero) + ".";
  Q_NumeroNFe.GetDatabase().AfterCommit([aviso] { MessageDlg(aviso, mtInformation, {mbOK}); });
}

void TF_Nota_Entrada_Detalhe_Novo::RecusaNumeroProprioTomado() {
  data::DataSet& nota = *MainTable;
  const data::Field& campo = nota.FieldByName("NOTA_ENTRADA");
  if (campo.IsNull() || !NumeroProprioTomado(campo.AsFloat())) return;
  // Raised inside the save's transaction: it is undone before the clerk reads why.
  throw Exception("Já existe uma nota com o número " + FormatFloat("0", campo.AsFloat()) + " da espécie " +
                  Texto(nota.FieldByName("ESPECIE")) + " e série " + Texto(nota.FieldByName("SERIE")) +
                  " nesta empresa. Informe outro número.");
}

}  // namespace korva::purchasing
