// The Grelano customer's certificates of the selected orders: the main form (ten item lines from
// line 15 on the first print component, the observation in as many pieces as it needs, page totals
// in the last block only) and its Vintara branch's form (fourteen lines on the second component at
// 17 cpi, three pieces at most, totals in every block); both close with the temperature line.
#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_pedidos.h"
#include "layouts/certificates/impressao_certificado_sanitario.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva {
namespace {

using layouts::CertificadoPaginas;
using layouts::CertificadoPaginasForm;
using layouts::Fechamento;
using F = TF_CertificadoInspecao;

struct Escolhidos {
  std::string remetente, consignatario, embarcador;
  TDateTime data;
};

Escolhidos EscolheGrelano(F& f) {
  data::Query& r = f.Q_Relatorio;
  r.First();
  const std::string sif = r.FieldByName("SIF_EMPRESA").AsString();
  const std::string remetente = r.FieldByName("REMETENTE").AsString();
  const std::string consignatario = Trim(f.edit_consignatario.Text);
  return {sif + " - " + layouts::Digitado(f.edit_remetente, remetente),
          consignatario.empty() ? r.FieldByName("CONSIGNATARIO").AsString() : consignatario,
          sif + " - " + layouts::Digitado(f.edit_embarcador, remetente),
          f.edit_data_emissao.Date > 0 ? f.edit_data_emissao.Date : r.FieldByName("DATA_EMISSAO").AsDateTime()};
}

std::string ObservacaoPedido(F& f) { return f.Q_Pedidos.FieldByName("OBSERVACAO_CERTIFICADO").AsString(); }

std::string Temperatura(F& f) { return "Temp.: " + f.edGrau1.Text + " " + f.edGrau2.Text; }

void BlocoGrelano(F& f, CertificadoPaginas& c, const Escolhidos& e, Fechamento fechamento) {
  data::Query& r = f.Q_Relatorio;
  auto campo = [&r](const char* nome) { return r.FieldByName(nome).AsString(); };
  const bool marcada = f.CheckBox2.Checked;
  c.Comp17(25, 22, campo("NOTAS"));
  c.Comp17(25, 52, f.edSerie.Text);
  if (fechamento == Fechamento::Final) {
    c.Comp17(25, 68, AlinhaDireita(FormatFloat(",0.000", c.PageWeight()), 15));
    c.Comp17(25, 92, AlinhaDireita(FormatFloat(",0.00", c.PageQuantity()), 10));
  }
  c.Comp17(27, 90, marcada ? f.edtRemetente.Text : e.remetente);
  c.Comp17(28, 28, marcada ? f.edtMarca.Text : campo("NOME_FANTASIA") + " - S.I.F.: " + campo("SIF_EMPRESA"));
  c.Comp17(28, 90, layouts::DiversosOu(f, e.consignatario));
  c.Comp17(29, 35, marcada ? f.edtEstabelecimentoOrigem.Text : campo("ESTABELECIMENTO_ORIGEM"));
  c.Comp17(29, 90, marcada ? f.edtEmbarcador.Text : e.embarcador);
  c.Comp17(30, 52, campo("PLACA_VEICULO"));
  c.Comp17(30, 90, layouts::DiversosOu(f, campo("DESTINO")));
  c.Comp17(31, 35, layouts::HoraLacre(f));
  c.Comp17(31, 90, campo("NUMERO_LACRE"));
  if (f.edVias.Value > 0) c.Printer().Imp(33, 71, FormatFloat("00", f.edVias.Value));
  c.Normal(35, 54, Copy(marcada ? f.edtPontoEmbarque.Text : campo("PONTO_EMBARQUE"), 1, 21));
  c.Normal(35, 92, FormatDateTime("DD", e.data));
  c.Normal(35, 102, MesPorExtenso(DecodificaDataHora(e.data).Mes));
  c.Normal(35, 132, FormatDateTime("YY", e.data));
}

void BlocoVintara(F& f, CertificadoPaginas& c, const Escolhidos& e) {
  data::Query& r = f.Q_Relatorio;
  auto campo = [&r](const char* nome) { return r.FieldByName(nome).AsString(); };
  const bool marcada = f.CheckBox2.Checked;
  c.Comp17(30, 23, campo("NOTAS"));
  c.Comp17(30, 53, f.edSerie.Text);
  c.Comp17(30, 66, AlinhaDireita(FormatFloat(",0.000", c.PageWeight()), 15));
  c.Comp17(30, 85, AlinhaDireita(FormatFloat(",0.00", c.PageQuantity()), 10));
  c.Comp17(32, 88, marcada ? f.edtRemetente.Text : e.remetente);
  c.Comp17(33, 88, layouts::DiversosOu(f, e.consignatario));
  c.Comp17(34, 36, marcada ? f.edtEstabelecimentoOrigem.Text : campo("ESTABELECIMENTO_ORIGEM"));
  c.Comp17(34, 88, marcada ? f.edtEmbarcador.Text : e.embarcador);
  c.Comp17(35, 50, campo("PLACA_VEICULO"));
  c.Comp17(35, 88, layouts::DiversosOu(f, campo("DESTINO")));
  c.Comp17(36, 35, layouts::HoraLacre(f));
  c.Comp17(36, 88, campo("NUMERO_LACRE"));
  c.Normal(40, 75, FormatDateTime("DD", e.data));
  c.Normal(40, 98, MesPorExtenso(DecodificaDataHora(e.data).Mes));
  c.Normal(40, 125, FormatDateTime("YYYY", e.data));
}

}  // namespace

void Impressao_Certificado_Sanitario_Grelano(F** form) {
  F& f = **form;
  const Escolhidos e = EscolheGrelano(f);
  const std::string observacao = Trim(f.Memo1.Text + " " + ObservacaoPedido(f));
  const bool imprime = Length(Trim(f.Memo1.Text)) + Length(Trim(ObservacaoPedido(f))) >= 2;
  CertificadoPaginasForm forma{
      .firstLine = 15,
      .itemsPerPage = 10,
      .description = 6,
      .weight = 68,
      .quantity = 92,
      .packing = 110,
      .continuaColumn = 124,
      .remarks = CertificadoPaginasForm::Remarks::Pieces,
      .remarksColumn = 6,
      .remarksWidth = 126,
      .separatorWidth = 73,
      .separatorColumn = 6,
      .closingBlock =
          [&f, e](CertificadoPaginas& c, Fechamento fechamento) {
            // The temperature line stands below the observation, wherever it ends.
            if (fechamento == Fechamento::Final) c.Comp17(c.Line(), 6, Temperatura(f));
            BlocoGrelano(f, c, e, fechamento);
          },
      .afterItem = [&f](CertificadoPaginas&) { f.VerificaDiversos(); },
  };
  layouts::PaginasPedidos(f, f.RDprint1, std::move(forma))
      .Print(layouts::ObservacaoPedidos(f, observacao, !f.Memo1.Lines().empty(), imprime));
}

void Impressao_Certificado_Sanitario_Grelano_Vintara(F** form) {
  F& f = **form;
  f.RDprint2.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
  const Escolhidos e = EscolheGrelano(f);
  const std::string observacao = Trim(f.Memo1.Text + " " + ObservacaoPedido(f));
  CertificadoPaginasForm forma{
      .firstLine = 15,
      .itemsPerPage = 14,
      .description = 4,
      .weight = 66,
      .quantity = 85,
      .packing = 108,
      .continuaColumn = 122,
      .remarks = CertificadoPaginasForm::Remarks::ThreePieces,
      .remarksColumn = 4,
      .remarksWidth = 126,
      .separatorWidth = 73,
      .separatorColumn = 4,
      .thirdPieceAfter = 252,
      .closingBlock =
          [&f, e](CertificadoPaginas& c, Fechamento fechamento) {
            if (fechamento == Fechamento::Final) c.Comp17(c.Line(), 4, Temperatura(f));
            BlocoVintara(f, c, e);
          },
      .afterItem = [&f](CertificadoPaginas&) { f.VerificaDiversos(); },
  };
  layouts::PaginasPedidos(f, f.RDprint2, std::move(forma))
      .Print(layouts::ObservacaoPedidos(f, observacao, !observacao.empty()));
}

}  // namespace korva
