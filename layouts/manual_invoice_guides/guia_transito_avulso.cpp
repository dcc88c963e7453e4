// The transit guides' frame over the certificates' page engine: a guide's table becomes the
// engine's page (columns shifted, the observation's kind), its block is called at every page end,
// and every item writes the first consignee, the first destination and the page totals back into
// the form before the form's DIVERSOS check.
#include "layouts/manual_invoice_guides/guia_transito_avulso.h"

#include <utility>

#include "frame/utils/number_utils.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/certificado_avulso.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::layouts {
namespace {

// The check as the guides write it, its first line given.
std::string SqlVerificacaoProduto(const char* primeiraLinha) {
  // The caller's line must hold the whole select list, aliased COMESTIVEL, because the fixed part
  // starts at FROM; :NOTA_SAIDA stays a bind parameter.
  return std::string(primeiraLinha) +
         "\n"
         "  FROM KORVA_MAT.NOTA_SAIDA NOTA \n"
         "     , KORVA_MAT.ITEM_NOTA_SERVICO ITEM \n"
         "     , KORVA_VEN.PRODUTO PROD\n"
         " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
         "   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO \n"
         "   AND NOTA.NOTA_SAIDA            = :NOTA_SAIDA";
}

// A column of the table moved by the guide's shift; 0 stays "none".
int Deslocada(int column, int shift) { return column == 0 ? 0 : column + shift; }

}  // namespace

int VerificaProdutoGuiaAvulsa(const char* primeiraLinha) {
  return static_cast<int>(FlagComestivelAvulsa(SqlVerificacaoProduto(primeiraLinha)));
}

void ImprimeGuiaTransitoAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const GuiaTransitoAvulso& guia) {
  // Run only for its abort: the returned kind is dropped, so the layout is the same for edible and
  // inedible goods. It has to precede the page engine, or a note without products would already
  // have lines printed.
  if (guia.productCheck != nullptr) VerificaProdutoGuiaAvulsa(guia.productCheck);
  const int s = guia.shift;
  const bool pecas = guia.observacao == GuiaTransitoAvulso::Observacao::Pecas;
  CertificadoPaginasForm pagina;
  pagina.firstLine = guia.firstLine;
  pagina.itemsPerPage = guia.blockSize;
  pagina.description = guia.description + s;
  pagina.weight = guia.weight + s;
  pagina.quantity = guia.quantity + s;
  pagina.packing = guia.packing + s;
  pagina.continua = CertificadoPaginasForm::Continua::LastItemLine;
  pagina.continuaColumn = guia.continuaColumn + s;
  // Optional columns go through Deslocada because 0 means "none": with a shift of -1 a plain sum
  // would turn an unset 0 into -1, which no longer reads as unset.
  pagina.continuaSeparatorColumn = Deslocada(guia.continuaBeforeObservationColumn, s);
  pagina.continuaFirstPieceColumn = Deslocada(guia.continuaFirstPieceColumn, s);
  pagina.continuaNextPieceColumn = Deslocada(guia.continuaNextPieceColumn, s);
  pagina.remarks = pecas ? CertificadoPaginasForm::Remarks::ThreePieces : CertificadoPaginasForm::Remarks::Joined;
  pagina.remarksColumn = guia.observationColumn + s;
  pagina.remarksWidth = guia.observationWidth;
  pagina.joinedBreakContinua = false;
  pagina.joinedBreakBeforeRemarks = true;
  pagina.joinedFill = guia.fill;
  pagina.separatorWidth = guia.separatorWidth;
  pagina.separatorColumn = Deslocada(guia.separatorColumn, s);
  // The third piece prints once the trimmed memo is longer than two pieces.
  pagina.thirdPieceAfter = 2 * guia.observationWidth;
  // Both callbacks hold references to form and guia, which outlive them because Print runs before
  // this function returns. The kind of page end is ignored, so each one gets the same block.
  pagina.closingBlock = [&form, &guia](CertificadoPaginas& c, Fechamento) {
    guia.closingBlock(form, PrimeiroConsignatario(c, guia.consigneeLength));
  };
  // Uses the same cut length as the closing block, so the consignee kept in the form matches the
  // one printed.
  pagina.afterItem = [&form, &guia](CertificadoPaginas& c) { GuardaReferenciasAvulsas(form, c, guia.consigneeLength); };
  PaginasAvulsas(form, std::move(pagina)).Print(ObservacaoAvulsa(form));
}

void ImprimeBlocoGuiaAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const BlocoGuiaAvulso& bloco,
                            const std::string& primeiroConsignatario) {
  // Total_Peso and Total_Quantidade are read when the block prints, so they must already hold the
  // page's totals; the guide frame stores them after each item.
  ImprimeBlocoGuiaAvulso(form, bloco, primeiroConsignatario, form.Total_Peso, form.Total_Quantidade);
}

void ImprimeBlocoGuiaAvulso(TF_Rel_Nota_Avulsa_Certificado_Inspecao& form, const BlocoGuiaAvulso& b,
                            const std::string& primeiroConsignatario, double peso, double quantidade) {
  data::Query& r = form.Q_Relatorio;
  print::TRDprint& rd = form.RDprint1;
  const auto comp17 = [&rd](const PosicaoGuia& p, const std::string& texto) {
    if (p.line != 0) rd.ImpF(p.line, p.column, texto, print::FontSet(print::Fonte::comp17));
  };
  const auto normal = [&rd](const PosicaoGuia& p, const std::string& texto) {
    if (p.line != 0) rd.ImpF(p.line, p.column, texto, print::FontSet(print::Fonte::normal));
  };
  const auto campo = [&r](const char* nome) { return r.FieldByName(nome).AsString(); };
  // Called once, with the result shared by origin and transport so that both follow the same
  // choice.
  const bool dados = ImprimeDadosCertificado(form);

  comp17(b.notas, campo("NOTAS"));
  comp17(b.serie, form.edSerie->Text());
  // 1234.5 becomes nine characters and gets six blanks in front, which keeps the last decimal in
  // the same column for any total that fits in 15.
  comp17(b.peso, AlinhaDireita(FormatFloat(",0.000", peso), 15));
  comp17(b.quantidade, AlinhaDireita(FormatFloat(b.mascaraQuantidade, quantidade), b.larguraQuantidade));
  comp17(b.graus, form.edGrau1->Text() + " " + form.edGrau2->Text());
  comp17(b.pontoEmbarque, campo("PONTO_EMBARQUE"));
  comp17(b.remetente, campo("REMETENTE"));
  const std::string marca = campo("MARCA");
  // The null test comes first, as a std::string can't be built from a null pointer. Trim serves
  // the test only; a brand with text prints with its blanks intact.
  comp17(b.marca, b.marcaPadrao != nullptr && Trim(marca).empty() ? std::string(b.marcaPadrao) : marca);
  comp17(b.consignatario, form.ImprimeDiversos ? std::string("DIVERSOS") : primeiroConsignatario);
  comp17(b.origem, OrigemAvulsa(form, dados));
  comp17(b.embarcador, campo("EMBARCADOR"));
  comp17(b.transporte, TransporteAvulso(form, dados));
  // Unlike the consignee, which is handed in, the destination comes from the row the report stands
  // on when the block prints.
  comp17(b.destino, form.ImprimeDiversos ? std::string("DIVERSOS") : campo("DESTINO"));
  // Zero counts as "not filled in", so a seal time of exactly midnight isn't printed either.
  if (form.AdrockDateTimeEdit3->Time() != 0) comp17(b.horaLacre, HoraLacre(form));
  comp17(b.numeroLacre, form.edNumeroLacre->Text());
  comp17(b.vias, FormatFloat("00", form.edVias->Value()));
  // Taken once so that day, month and year belong to the same date even if midnight passes while
  // printing.
  const TDateTime hoje = Date();
  normal(b.cidade, AlinhaDireita(campo("CIDADE"), 24) + ",");
  normal(b.dia, FormatDateTime("DD", hoje));
  normal(b.mes, MesPorExtenso(DecodificaDataHora(hoje).Mes));
  normal(b.ano, FormatDateTime("YY", hoje));
}

}  // namespace korva::layouts
